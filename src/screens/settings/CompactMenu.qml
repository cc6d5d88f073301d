import QtQuick
import Pelmora.Screens
import Pelmora.Ui

MenuSettingsComponent {
    id: screen

    appearAnimation: MenuScreen.PopUp
    dontTrackParamFrom: true
    statusBarColor: MenuScreen.DontChange
    holder: buttons
    buttonTemplate: FlatButton { objectName: "action" }

    PopupFrame {
        padding: Theme.gap
        spacing: Theme.gapSmall

        Column {
            id: buttons
            width: parent.width
        }
        SecondaryButton {
            objectName: "cancel"
            width: parent.width
            key: "action_bar_cancel"
            onClicked: screen.CloseMenu()
        }
    }
}
