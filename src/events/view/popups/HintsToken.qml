import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A bulb on a disc, for a gift of hints.
Card {
    width: 230
    height: width
    radius: width / 2
    color: Theme.bluePale
    borderColor: Theme.ground
    borderWidth: 10

    SvgImage {
        anchors.fill: parent
        anchors.margins: 42
        source: "icons/bulb"
    }
}
