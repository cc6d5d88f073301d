import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A count or a mark on the corner of a control.
RoundedRect {
    property alias label: label
    property alias text: label.text

    width: Math.max(height, label.implicitWidth + 32)
    height: 56
    radius: height / 2
    color: Theme.red

    Label {
        id: label
        anchors.centerIn: parent
        color: Theme.inkInverse
        pixelSize: 34
        weight: Font.Bold
    }
}
