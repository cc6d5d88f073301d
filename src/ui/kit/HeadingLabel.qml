import QtQuick
import Pelmora.Ui

// The heading of a bar, card or row.
Label {
    pixelSize: Theme.headingSize
    weight: Font.DemiBold
    lineSpacing: 1.15
}
