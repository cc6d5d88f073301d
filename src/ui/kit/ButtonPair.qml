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
    }
}
