import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A white capsule round a row of small things.
Card {
    default property alias parts: row.data

    width: row.width + 0.8 * height
    height: 84
    radius: height / 2
    shadowBlur: 16
    shadowOffset: 4

    Row {
        id: row
        anchors.centerIn: parent
        height: parent.height
        spacing: 14
    }
}
