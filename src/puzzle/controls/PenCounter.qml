import QtQuick
import Pelmora.Puzzle
import Pelmora.Ui

// The length of the stroke, held above the finger. Place it in the CrossGrid.
Badge {
    required property GameController game

    x: Math.max(0, Math.min(game.input.penPosition.x - width / 2, parent.width - width))
    y: Math.max(0, Math.min(game.input.penPosition.y - 200, parent.height - height))
    height: 92
    visible: game.input.penCount > 0
    color: Theme.blue
    text: game.input.penCount
    label.pixelSize: Theme.headingSize
}
