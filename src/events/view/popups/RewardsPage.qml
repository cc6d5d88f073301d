import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

SeasonalEventWinPopupSlide {
    implicitHeight: 760
    boxPos: Qt.point(0, -250)
    places: [
        Qt.vector3d(0, 120, 1),
        Qt.vector3d(-140, 120, 1), Qt.vector3d(270, 110, 1),
        Qt.vector3d(0, 170, 0.75), Qt.vector3d(-300, 40, 0.85), Qt.vector3d(300, 40, 0.85)
    ]
    pictureTemplate: Award {}
    medalTemplate: Award {}
    hintsTemplate: Hints {}
    unlimitedHintsTemplate: Hints { unlimited: true }

    component Award: SeasonalEventReward {
        id: award
        sizeDelta: Qt.size(480, 480)

        FramedAward { width: parent.width; picture: award.picture; frame: award.frame }
    }
    component Hints: SeasonalEventReward {
        id: hints

        property bool unlimited: false

        sizeDelta: Qt.size(230, 230)
        anim: amount

        HintsToken {}
        Pill {
            id: amount
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 40
            color: Theme.blue

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: hints.unlimited
                width: 60
                source: "icons/infinity"
                color: Theme.inkInverse
            }
            PillLabel {
                maximumWidth: 170
                text: hints.text
                color: Theme.inkInverse
                pixelSize: Theme.bodySize
            }
        }
    }

    SvgImage {
        anchors.fill: parent
        source: "events/glow"
    }
    // The rewards come out from behind it.
    SvgImage {
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 460
        height: 230
        source: "events/gift_box"
    }
}
