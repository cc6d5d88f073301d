import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// Classic mode's verdict on a board that has all its marks, some of them wrong.
MenuPoPup {
    id: popup

    statusBarColor: MenuScreen.DontChange
    delayToAppear: 0.4
    textOnIcon: mistakes.label
    buttonAction: restart
    buttonCancel: keepLooking

    PopupFrame {
        bottomPadding: Theme.gap

        SvgImage {
            width: parent.width
            height: 340
            source: "art/mascot_thinking"
        }
        TitleLabel {
            width: parent.width
            key: "no_solution_caption"
        }
        Badge {
            id: mistakes
            anchors.horizontalCenter: parent.horizontalCenter
            width: label.implicitWidth + 2 * Theme.gap
            height: 92
            color: Theme.redPale
            label.color: Theme.ink
            label.pixelSize: Theme.bodySize
        }
        Label {
            width: parent.width
            color: Theme.inkSoft
            key: "no_solution_text"
        }
        Column {
            width: parent.width
            spacing: Theme.gapSmall

            PrimaryButton {
                id: restart
                objectName: "action"
                width: parent.width
                key: "no_solution_restart"
                onClicked: popup.OnActionButtonPressed()
            }
            TextButton {
                id: keepLooking
                objectName: "cancel"
                width: parent.width
                key: "no_solution_keep_looking"
                onClicked: popup.OnCancelButtonPressed()
            }
        }
    }
}
