import QtQuick
import Pelmora.Puzzle
import Pelmora.Ui

// Zooms for as long as it is held.
ControlButton {
    required property GameController game
    required property bool isIn

    objectName: isIn ? "zoom_in" : "zoom_out"
    visible: game.zoom.enabled
    icon: isIn ? "icons/zoom_in" : "icons/zoom_out"
    color: (isIn ? game.zoom.canZoomIn : game.zoom.canZoomOut) ? Theme.blue : Theme.inkFaint
    onPressedChanged: game.zoom.Hold(isIn, pressed)
}
