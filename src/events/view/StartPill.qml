import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The day on which the current event begins.
Pill {
    SeasonalEventStartText {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 360)
        maximumLineCount: 1
        color: Theme.ink
        pixelSize: Theme.captionSize
        minimumPixelSize: 22
        weight: Font.DemiBold
    }
}
