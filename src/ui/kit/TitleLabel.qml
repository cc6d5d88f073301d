import QtQuick
import Pelmora.Ui

// The title of a screen or popup.
Label {
    pixelSize: Theme.titleSize
    weight: Font.Bold
    lineSpacing: 1.15
}
