import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A pointing hand whose fingertip is at this item's position. It sinks, in a ring, when it touches.
Item {
    id: tip

    property bool touching
    property real depth: touching ? 1 : 0

    Behavior on depth { NumberAnimation { duration: 140 } }

    RoundedRect {
        anchors.centerIn: parent
        width: 96
        height: width
        radius: width / 2
        scale: 0.4 + 0.6 * tip.depth
        opacity: tip.depth
        color: Qt.alpha(Theme.ground, 0.45)
        borderColor: Theme.blue
        borderWidth: 6
    }
    SvgImage {
        x: -0.4 * width + 14 * (1 - tip.depth)
        y: -0.08 * height + 14 * (1 - tip.depth)
        width: 150
        height: width
        source: "icons/hand"
    }
}
