import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The frame of a popup: a card in the middle that grows round its children, which stand in a column.
// Give each `width: parent.width` or centre it.
ScreenFrame {
    id: frame

    default property alias rows: column.data
    property alias card: card
    property alias spacing: column.spacing
    property int padding: Theme.gapLarge
    property int bottomPadding: padding

    RoundedRect {
        id: card
        anchors.centerIn: parent
        width: Theme.popupWidth
        height: column.height + frame.padding + frame.bottomPadding
        scale: Math.min(Device.tablet ? 1.2 : 1, (parent.height - Theme.gap) / height)
        radius: Theme.radiusLarge
        color: Theme.ground

        Column {
            id: column
            x: frame.padding
            y: frame.padding
            width: parent.width - 2 * frame.padding
            spacing: Theme.gap
        }
    }
}
