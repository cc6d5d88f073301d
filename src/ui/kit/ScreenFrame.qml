import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The bare scaffold of a screen, placed directly in its MenuScreen: a backdrop, the panel that the animations move,
// and in it the safe area, which holds the children.
Item {
    id: frame

    default property alias content: zone.data
    // Behind the content, out to the edges of the screen.
    property alias background: ground.data
    property alias color: ground.color
    property alias backdrop: backdrop
    property MenuScreen screen: parent as MenuScreen

    anchors.fill: parent

    Binding { target: frame.screen; property: "panel"; value: panel }
    Binding { target: frame.screen; property: "animFader"; value: backdrop }
    Binding { target: frame.screen; property: "safeAreaZone"; value: zone }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Theme.backdrop
    }
    AnchoredItem {
        id: panel
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)

        Rectangle {
            id: ground
            anchors.fill: parent
            color: "transparent"
        }
        AnchoredItem {
            id: zone
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
        }
    }
}
