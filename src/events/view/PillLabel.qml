import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The words in a Pill. They shrink rather than grow wider than `maximumWidth`.
CaptionLabel {
    property real maximumWidth: 280

    anchors.verticalCenter: parent.verticalCenter
    width: Math.min(implicitWidth, maximumWidth)
    maximumLineCount: 1
    minimumPixelSize: 22
    color: Theme.ink
    weight: Font.DemiBold
}
