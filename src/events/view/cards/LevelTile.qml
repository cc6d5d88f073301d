import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A level of a card. It hides its share of the picture until it is solved.
EventGridCell {
    id: cell

    objectName: "level"
    icon: glyph
    height: width
    interactable: !completed
    opacity: completed ? 0 : 1

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        color: Theme.ground
    }
    RoundedRect {
        anchors.fill: parent
        anchors.margins: cell.width * 0.03
        radius: cell.width * 0.11
        color: cell.selected ? Theme.blue : cell.tileColor
    }
    ProgressIndicator {
        anchors.fill: parent
        anchors.margins: cell.width * 0.13
        visible: cell.started
        thickness: cell.width * 0.05
        progress: cell.progress
        selected: cell.selected
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        width: cell.width * 0.44
        source: "events/mystery"
        color: cell.selected ? Theme.inkInverse : cell.iconColor
    }
}
