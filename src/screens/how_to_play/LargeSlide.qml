import QtQuick
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

// A slide with a large board, half solved, which can be zoomed and moved and can show the cursor.
Slide {
    id: slide

    property real zoom: 1
    property point pan
    property bool showsCursor
    property point cursor: Qt.point(5, 5)
    // While a line is being stretched, the cell where it began.
    property point lineStart: Qt.point(-1, -1)
    readonly property rect line: lineStart.x < 0 ? Qt.rect(0, 0, 0, 0)
        : Qt.rect(lineStart.x, lineStart.y, Math.round(cursor.x) - lineStart.x + 1, 1)

    function beginLine() { lineStart = Qt.point(Math.round(cursor.x), Math.round(cursor.y)) }
    function endLine() {
        board.Solve(line)
        lineStart = Qt.point(-1, -1)
    }

    rest: Qt.point(9, 9)
    board.x: 42
    board.y: 39
    board.width: 704
    board.scale: zoom
    board.transform: Translate { x: slide.pan.x * slide.cell; y: slide.pan.y * slide.cell }
    board.highlight: line
    board.picture: [".....r.....", "....yrr....", "...yyrrr...", "..yyyrrrr..", ".yyyyrrrrr.", ".....r.....",
                    "ggggggggggg", ".ggggggggg.", "..ggggggg..", "bbbbbbbbbbb", "bbbbbbbbbbb"]
    board.solved: ["...........", "...........", "...........", "...........", "??...r.....", "", "", "", "",
                   "bbbbbbbbbbb", "bbbbbbbbbbb"]
    onRewound: lineStart = Qt.point(-1, -1)

    overlay: RoundedRect {
        x: Math.round(slide.cursor.x) * slide.cell - 5
        y: Math.round(slide.cursor.y) * slide.cell - 5
        width: slide.cell + 10
        height: width
        radius: 12
        visible: slide.showsCursor
        color: Qt.alpha(Theme.blue, 0.15)
        borderColor: Theme.blueDark
        borderWidth: 8
    }
}
