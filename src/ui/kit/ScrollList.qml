import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A column of children that scrolls when it is too long, kept to a readable width on a tablet.
Flickable {
    id: list

    default property alias rows: column.data
    property alias spacing: column.spacing
    property alias column: column
    property int margin: Theme.margin

    contentWidth: width
    contentHeight: column.height * column.scale + 2 * margin
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height
    clip: true

    Column {
        id: column
        x: (list.width - width) / 2
        y: list.margin
        width: Math.min(list.width - 2 * list.margin, Theme.columnWidth) / scale
        scale: Theme.enlargement
        transformOrigin: Item.Top
        spacing: Theme.gap
    }
}
