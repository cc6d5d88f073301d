import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The time until the current event ends.
Pill {
    id: pill

    property alias alwaysZero: countdown.alwaysZero
    property bool ticking: false

    RoundedRect {
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: width
        radius: width / 2
        color: Theme.bluePale
        borderColor: Theme.blue
        borderWidth: 5

        Item {
            id: hand
            anchors.fill: parent

            RoundedRect {
                x: (parent.width - width) / 2
                y: 10
                width: 6
                height: 16
                radius: 3
                color: Theme.blue
            }
        }
    }
    CountdownLabel {
        id: countdown
        anchors.verticalCenter: parent.verticalCenter
        deadlineTime: SeasonalEventTextCountdown.Expiration
        arrowAnim: pill.ticking ? hand : null
    }
}
