import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// Shown in place of the game when its content cannot be opened.
Canvas {
    id: root

    required property string message
    required property string advice

    Column {
        anchors.centerIn: parent
        width: Theme.popupWidth
        spacing: Theme.gap

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: 420
            source: "art/mascot_thinking"
        }
        RichText {
            width: parent.width
            text: root.message
            pixelSize: Theme.headingSize
            weight: Font.DemiBold
        }
        RichText {
            width: parent.width
            text: root.advice
            pixelSize: Theme.bodySize
            color: Theme.inkSoft
        }
    }
}
