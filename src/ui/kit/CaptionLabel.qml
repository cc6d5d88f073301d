import QtQuick
import Pelmora.Ui

// Small print.
Label {
    color: Theme.inkSoft
    pixelSize: Theme.captionSize
    weight: Font.Medium
}
