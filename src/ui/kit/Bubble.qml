import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A tooltip in a speech bubble, whose tail points down (or up) at `tailX`.
Tooltip {
    id: tooltip

    property alias key: note.key
    property real maximumWidth: 720
    property real tailX: width / 2
    property bool pointsUp: false

    label: note
    width: note.width + 2 * 40
    height: note.height + 2 * 28

    RoundedRect {
        x: tooltip.tailX - width / 2
        y: (tooltip.pointsUp ? 4 : parent.height - 4) - height / 2
        width: 40
        height: width
        rotation: 45
        radius: 6
        color: Theme.ink
    }
    RoundedRect {
        anchors.fill: parent
        radius: 32
        color: Theme.ink
    }
    CaptionLabel {
        id: note
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tooltip.maximumWidth)
        color: Theme.inkInverse
    }
}
