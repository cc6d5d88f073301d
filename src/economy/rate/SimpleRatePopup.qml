import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

SimpleRateScreen {
    id: popup
    appearAnimation: MenuScreen.PopUp
    statusBarColor: MenuScreen.DontChange

    RateFrame {
        onAccepted: popup.Submit(true)
        onDeclined: popup.Submit(false)
    }
}
