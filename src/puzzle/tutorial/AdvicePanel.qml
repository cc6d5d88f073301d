import QtQuick
import Pelmora.Engine
import Pelmora.Puzzle
import Pelmora.Ui

// The mascot and what it has to say.
TutorialAdvice {
    id: advice

    property real textScale: 1

    panel: card
    icon: mascot
    title: heading
    text: message
    LayoutMirroring.enabled: Device.rightToLeft
    LayoutMirroring.childrenInherit: true

    RoundedRect {
        id: card
        width: advice.width
        height: advice.height
        radius: Theme.radiusLarge
        color: Theme.bluePale

        SvgImage {
            id: mascot
            anchors.left: parent.left
            anchors.leftMargin: 30
            width: 220 * advice.textScale
            height: parent.height
        }
        Item {
            anchors.fill: parent
            anchors.margins: 36
            anchors.leftMargin: mascot.width + 60

            HeadingLabel {
                id: heading
                width: parent.width
                height: 76 * advice.textScale
                pixelSize: Theme.headingSize * advice.textScale
                horizontalAlignment: Device.startAlignment
                color: Theme.blueDark
            }
            Item {
                anchors.fill: parent
                anchors.topMargin: heading.height + 6

                Label {
                    id: message
                    width: parent.width
                    height: parent.height
                    pixelSize: 46 * advice.textScale
                    horizontalAlignment: Device.startAlignment
                    verticalAlignment: Qt.AlignTop
                }
            }
        }
    }
}
