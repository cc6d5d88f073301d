import QtQuick
import Pelmora.Puzzle
import Pelmora.Ui

// Everything under the board: the palette and the tools, one above the other or, when `inOneRow`, side by side.
Grid {
    id: bar

    required property GameController game
    property bool inOneRow: false

    columns: inOneRow ? 2 : 1
    rowSpacing: Theme.gapSmall
    columnSpacing: Theme.gapLarge
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    ColorPalette { game: bar.game }
    Grid {
        rows: 1
        spacing: Theme.gapSmall
        verticalItemAlignment: Grid.AlignVCenter

        ZoomButton { game: bar.game; isIn: false }
        ZoomButton { game: bar.game; isIn: true }
        ControlButton {
            objectName: "undo"
            // It keeps its place while there is nothing to undo, so that the other tools do not jump.
            visible: bar.game.classic.active
            opacity: enabled ? 1 : 0
            enabled: bar.game.classic.canUndo
            icon: "icons/undo"
            onClicked: bar.game.classic.OnClickUndo()
        }
        ModeSwitch { game: bar.game }
        HintButton { hints: bar.game.hints }
    }
}
