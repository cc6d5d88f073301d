import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The event's cards on its own ground, at the head of a popup. A child lies on the ground's lower edge.
SeasonalEventCards {
    default property alias badge: badge.data
    readonly property int stripHeight: 570

    implicitHeight: stripHeight
    cardImages: [first, second, third]
    icon: emblem
    mainGradient: ground
    data: [
        ImageGradient {
            id: ground
            width: parent.width
            height: 530
            radius: Theme.radius
        },
        Item {
            anchors.centerIn: ground

            CardPicture { id: second; x: -370; y: -150; width: 270; rotation: -10 }
            CardPicture { id: third; x: 100; y: -150; width: 270; rotation: 10 }
            CardPicture { id: first; x: second.visible ? -170 : -260; y: -200; width: 340; source: "events/map/card" }
            AnchoredItem {
                anchoredPosition: Qt.point(170, -110)
                sizeDelta: Qt.size(160, 160)

                SvgImage { id: emblem; anchors.fill: parent }
            }
        },
        Item {
            id: badge
            anchors.top: ground.bottom
            width: parent.width
        }
    ]
}
