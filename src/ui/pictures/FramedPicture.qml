import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A picture on a white mount, in the middle of its parent and shrunk to fit it.
PictureFrame {
    picture: still
    frame: border
    description: label
    animation: gif
    anchors.centerIn: parent
    width: 760
    height: Math.min(mount.height, parent.height - Theme.gap)

    Card {
        id: mount
        anchors.centerIn: parent
        width: parent.width
        height: label.text ? nameBox.y + nameBox.height : width
        scale: Math.min(1, parent.height / height)
        radius: Theme.radiusLarge

        Item {
            id: window
            x: 40
            y: x
            width: parent.width - 2 * x
            height: width

            RawImage {
                id: still
                anchors.fill: parent
                radius: Theme.radiusSmall
            }
            AnimatedGifImage {
                id: gif
                anchors.fill: parent
                radius: Theme.radiusSmall
                visible: false
            }
            SvgImage {
                id: border
                anchors.fill: parent
            }
        }
        // PictureFrame fits it to the name, with this much room round it.
        Item {
            id: nameBox
            anchors.top: window.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: window.width
            height: 160

            HeadingLabel {
                id: label
                anchors.centerIn: parent
                width: parent.width - 220
                height: parent.height - 125
            }
        }
    }
}
