import QtQuick
import Pelmora.Ui

// Every popup that is built from PopUpSettings.
MenuPoPup {
    statusBarColor: MenuScreen.DontChange

    MessageFrame {}
}
