import QtQuick
import Pelmora.Engine
import Pelmora.Ui

QuitPopup {
    id: screen

    appearAnimation: MenuScreen.PopUp
    dontTrackParamFrom: true
    statusBarColor: MenuScreen.DontChange

    PopupFrame {
        bottomPadding: Theme.gap

        SvgImage {
            width: parent.width
            height: 300
            source: "art/mascot"
        }
        TitleLabel {
            width: parent.width
            key: "quit_title"
        }
        ButtonPair {
            actionKey: "quit_leave"
            cancelKey: "quit_stay"
            action.onClicked: screen.Answer(true)
            cancel.onClicked: screen.Answer(false)
        }
    }
}
