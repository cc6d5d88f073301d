import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// One colour of the palette. The chosen one swells, and shows a check mark in a halo.
Tappable {
    id: toggle

    required property color tint
    required property bool isOn
    readonly property color lookColour: tint
    property real swell: isOn ? 1 : 0

    objectName: "colour"
    width: 168
    height: width

    Behavior on swell { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

    RoundedRect {
        anchors.centerIn: parent
        width: 96 + 60 * toggle.swell
        height: width
        radius: width / 2
        color: Qt.alpha(toggle.tint, 0.2)
    }
    RoundedRect {
        anchors.centerIn: parent
        width: 100 + 24 * toggle.swell
        height: width
        radius: width / 2
        color: toggle.tint
    }
    Icon {
        anchors.centerIn: parent
        width: 68
        source: "icons/check"
        color: 0.3 * toggle.tint.r + 0.59 * toggle.tint.g + 0.11 * toggle.tint.b > 0.65 ? Theme.ink : Theme.inkInverse
        opacity: toggle.swell
    }
}
