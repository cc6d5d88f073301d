import QtQuick
import Pelmora.Ui

// A line one device pixel high.
Rectangle {
    id: line

    width: parent.width
    color: Theme.line

    PixelAligner { lines: [line] }
}
