import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The balance over a popup's backdrop, in the top corner. It waits out of sight for coins to fly into it.
CoinsPill {
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: Theme.margin
    y: (Theme.topBarHeight - height) / 2
    bodyColor: Theme.ground
    showsPlus: false
    startsHidden: true
}
