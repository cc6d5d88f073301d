import QtQuick
import Pelmora.Ui

// The buttons of a ButtonsSet, one under another.
ButtonsSet {
    property alias spacing: column.spacing

    implicitWidth: column.width
    implicitHeight: column.height
    holder: column
    buttonTemplate: PrimaryButton {}

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gap
    }
}
