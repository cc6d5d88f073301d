import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Ui

// Body text out of the calendar's own language files.
LocalizedTextField {
    color: Theme.ink
    pixelSize: Theme.bodySize
    minimumPixelSize: Theme.smallestSize
}
