pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Puzzle

// The colours of a multicolour picture.
Row {
    id: colorPalette

    required property GameController game

    visible: game.colors.offered.length > 0

    Repeater {
        model: colorPalette.game.colors.offered

        ColorToggle {
            required property int index
            required property color modelData

            tint: modelData
            isOn: index === colorPalette.game.colors.selectedIndex
            onClicked: colorPalette.game.colors.Choose(index)
        }
    }
}
