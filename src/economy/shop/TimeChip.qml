import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The time for which an offer still stands, beside a clock.
RoundedRect {
    id: chip

    property alias countdown: countdown
    property color ink: Theme.ink

    width: 300
    height: 76
    radius: height / 2
    color: Theme.ground

    Icon {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        source: "icons/clock"
        color: chip.ink
    }
    CountdownLabel {
        id: countdown
        objectName: "offer_timer"
        x: 76
        width: parent.width - x - 20
        height: parent.height
        color: chip.ink
    }
}
