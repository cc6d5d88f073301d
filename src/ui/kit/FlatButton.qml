import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// One of a stack of choices, ruled off from the one above unless it is the first.
MenuButton {
    id: button

    property bool first

    caption: label
    contentColor: Theme.blueDark
    bodyColor: "transparent"
    width: parent.width
    height: 168

    RoundedRect {
        anchors.fill: parent
        anchors.margins: 12
        radius: Theme.radius - 12
        color: button.pressed ? Qt.tint(button.bodyColor, Qt.alpha(Theme.blue, 0.14)) : button.bodyColor
    }
    Divider { visible: !button.first && button.bodyColor.a === 0 }
    HeadingLabel {
        id: label
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        color: button.contentColor
    }
}
