import QtQuick
import Pelmora.Localization
import Pelmora.Ui

// Body text. Give it a `key`, or a `text` that needs no translation; give it a width and it wraps.
LocalizedRichText {
    color: Theme.ink
    pixelSize: Theme.bodySize
    minimumPixelSize: Theme.smallestSize
}
