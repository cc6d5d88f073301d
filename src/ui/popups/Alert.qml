import QtQuick
import Pelmora.Engine
import Pelmora.Ui

AlertScreen {
    id: screen

    appearAnimation: MenuScreen.PopUp
    dontTrackParamFrom: true
    statusBarColor: MenuScreen.DontChange
    alertMessage: message
    alertSubmitText: submit.caption

    PopupFrame {
        spacing: Theme.gapLarge

        SvgImage {
            width: parent.width
            height: 300
            source: "art/mascot_thinking"
        }
        Label {
            id: message
            width: parent.width
            key: "alert_game_mode"
        }
        PrimaryButton {
            id: submit
            objectName: "action"
            width: parent.width
            key: "popup_ok"
            onClicked: screen.CloseMenu()
        }
    }
}
