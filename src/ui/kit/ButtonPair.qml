import QtQuick
import Pelmora.Ui

// The action button of a popup and, under it, the way out.
Column {
    property alias action: action
    property alias cancel: cancel
    property alias actionKey: action.key
    property alias cancelKey: cancel.key

    width: parent.width
    topPadding: Theme.gapSmall
    spacing: Theme.gapSmall

    PrimaryButton {
        id: action
        objectName: "action"
        width: parent.width
    }
    TextButton {
        id: cancel
        objectName: "cancel"
        width: parent.width

        // Alone, the way out is the popup's one button, and looks like the others' main one.
        readonly property bool alone: !action.visible
        height: alone ? Theme.buttonHeight : 132
        pixelSize: alone ? Theme.headingSize : Theme.bodySize
        contentColor: alone ? Theme.inkInverse : Theme.blueDark
        bodyColor: alone ? Theme.blue : "transparent"
    }
}
