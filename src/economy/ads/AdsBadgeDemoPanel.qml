import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

AdsBadgeDemo {
    id: demo
    width: Theme.popupWidth
    height: 600

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        TitleLabel {
            width: parent.width
            text: demo.rewards + " <sprite name=coin>"
        }
        CaptionLabel {
            width: parent.width
            text: demo.badgeState
        }
        PrimaryButton {
            objectName: "pause"
            text: demo.pauseCaption
            onClicked: demo.TogglePause()
        }
    }
}
