pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

// A slide on which a tulip is solved from its clues, with a palette of two colours under the board.
Slide {
    id: slide

    property string firstColor: "r"
    property string color: firstColor
    readonly property point redToggle: Qt.point(0.2, 5.45)
    readonly property point greenToggle: Qt.point(1.7, 5.45)

    rest: Qt.point(4.3, 5)
    board.x: 266
    board.y: 196
    board.width: 420
    board.showsClues: true
    board.picture: ["r.r.r", "rrrrr", ".rrr.", "..g..", "ggggg"]
    onRewound: color = firstColor

    props: Repeater {
        model: ["r", "g"]

        RoundedRect {
            required property string modelData
            readonly property point at: modelData === "r" ? slide.redToggle : slide.greenToggle

            x: slide.origin.x + at.x * slide.cell - width / 2
            y: slide.origin.y + at.y * slide.cell - height / 2
            width: 100
            height: width
            radius: width / 2
            scale: slide.color === modelData ? 1 : 0.75
            color: slide.board.ColorOf(modelData)

            Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

            Icon {
                anchors.centerIn: parent
                width: 60
                source: "icons/check"
                color: Theme.inkInverse
                visible: slide.color === parent.modelData
            }
        }
    }
}
