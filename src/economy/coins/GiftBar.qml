import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// A bar that fills toward a gift box. A tap tells how many levels are still to go.
PresentController {
    id: present

    property color trackColor: Theme.ground

    width: 720
    height: 140
    bar: body
    valueInfo: count
    targetIco: gift
    tooltip: note

    AnchoredItem {
        id: body
        sizeDelta: Qt.size(present.width, present.height)
        visible: false

        RoundedRect {
            id: track
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 70
            height: 72
            radius: height / 2
            color: present.trackColor
            borderColor: Theme.line
            borderWidth: 3

            RoundedRect {
                x: 8
                y: 8
                width: height + (parent.width - 56 - height) * present.filled
                height: parent.height - 16
                radius: height / 2
                opacity: Math.min(1, present.filled * 40)
                color: Theme.gold
                bottomColor: Theme.goldDark
            }
            Label {
                id: count
                anchors.centerIn: parent
                text: present.valueText
                pixelSize: Theme.captionSize
                weight: Font.Bold
            }
        }
        SvgImage {
            id: gift
            anchors.right: parent.right
            y: -10
            width: 140
            height: width
            source: "icons/gift"
        }
        Tappable {
            objectName: "gift"
            anchors.fill: parent
            interactable: present.hasLevelsToGo
            onClicked: note.ShowTooltip()
        }
        Bubble {
            id: note
            anchors.right: parent.right
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gap
            tailX: width - gift.width / 2
            activeTime: 2
        }
    }
}
