import QtQuick
import Pelmora.Engine
import Pelmora.Puzzle
import Pelmora.Ui

// Classic mode's count of the marks, with a warning when all are used and some are wrong.
Row {
    id: counter

    required property GameController game

    visible: game.classic.active
    spacing: Theme.gapSmall

    RoundedRect {
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: width
        radius: 8
        color: Theme.ink
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: counter.game.classic.dotsCounter
        weight: Font.DemiBold
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        width: 60
        visible: counter.game.classic.overflow
        source: "icons/warning"
        color: Theme.red
    }
}
