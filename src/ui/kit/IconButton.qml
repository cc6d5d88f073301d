import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A glyph to tap, on a disc when `discColor` is set.
Tappable {
    id: button

    property alias icon: glyph.source
    property alias iconSize: glyph.width
    property color color: Theme.blue
    property color discColor: "transparent"

    width: Theme.touchSize
    height: width

    RoundedRect {
        anchors.fill: parent
        anchors.margins: 10
        radius: width / 2
        color: button.pressed ? Qt.tint(button.discColor, Qt.alpha(button.color, 0.14)) : button.discColor
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        color: button.interactable ? button.color : Theme.inkFaint
    }
}
