import QtQuick
import Pelmora.Engine
import Pelmora.Puzzle
import Pelmora.Ui

// Chooses between crosses and marks. In hint mode neither is lit.
Tappable {
    id: control

    required property GameController game
    readonly property bool marks: game.markMode && !game.hints.active
    readonly property bool crosses: !game.markMode && !game.hints.active
    readonly property string lookText: marks ? "mark" : crosses ? "cross" : ""

    objectName: "mode"
    width: 2 * height
    height: 164
    onClicked: game.OnClickToggleMode(control)

    RoundedRect {
        anchors.fill: parent
        radius: height / 2
        color: "#E6EBF3"
    }
    RoundedRect {
        x: y + (control.game.markMode ? control.height : 0)
        y: 10
        width: height
        height: control.height - 2 * y
        radius: height / 2
        shadowBlur: 14
        shadowOffset: 4
        opacity: control.game.hints.active ? 0 : 1

        Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }
    }
    Item {
        width: height
        height: control.height

        Icon {
            anchors.centerIn: parent
            source: "icons/cross"
            color: control.crosses ? Theme.ink : Theme.inkFaint
        }
    }
    Item {
        x: width
        width: height
        height: control.height

        RoundedRect {
            anchors.centerIn: parent
            width: 68
            height: width
            radius: 12
            color: control.game.colors.markColor
            opacity: control.marks ? 1 : 0.4
        }
    }
}
