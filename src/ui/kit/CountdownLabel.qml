import QtQuick
import Pelmora.Ui

// The time that is left, on one line.
SeasonalEventTextCountdown {
    color: Theme.ink
    pixelSize: Theme.captionSize
    minimumPixelSize: Theme.smallestSize
    maximumLineCount: 1
    weight: Font.DemiBold
}
