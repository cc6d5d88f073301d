import QtQuick
import Pelmora.Ui

// The rules in one sentence, as a farewell to the tutorial.
MenuPoPup {
    statusBarColor: MenuScreen.DontChange

    MessageFrame {
        icon: "art/mascot_cheering"
        captionKey: "tutor_end_title"
        textKey: "tutor_end_text"
        actionKey: "popup_continue"
    }
}
