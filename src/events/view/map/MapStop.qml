import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A level on the path: locked, next to play or solved. A medal that it leads to stands beside it.
EventMapCell {
    id: stop

    objectName: "level"
    z: playable ? 1 : 0
    width: 176
    height: width

    // Clear of the road: on the outer side, or within the bend where a phone has no room outside.
    Card {
        readonly property real fromMiddle: stop.x + stop.width / 2
        readonly property bool outside: Math.abs(fromMiddle) < 200

        x: (fromMiddle > 0) === outside ? stop.width + 40 : -width - 40
        y: -70
        width: 210
        height: width
        visible: stop.flag !== ""
        radius: width / 2

        RoundedRect {
            x: (parent.x < 0 ? parent.width - 12 : 12) - width / 2
            y: parent.height * 0.62 - height / 2
            width: 56
            height: width
            radius: 8
            rotation: parent.x < 0 ? 60 : 30
            color: Theme.ground
        }
        SvgImage {
            anchors.fill: parent
            anchors.margins: 20
            source: stop.flag
        }
    }
    Card {
        anchors.centerIn: parent
        width: stop.playable ? 200 : 156
        height: width
        scale: stop.pressed && stop.playable ? 0.94 : 1
        radius: width / 2
        color: stop.playable ? Theme.blue : stop.completed ? Theme.green : "#E6EBF3"
        borderColor: Theme.ground
        borderWidth: 12
        shadowColor: "#40253145"
        shadowBlur: 16
        shadowOffset: 8

        Icon {
            anchors.centerIn: parent
            visible: !stop.playable
            width: stop.completed ? 88 : 68
            source: stop.completed ? "icons/check" : "icons/lock"
            color: stop.completed ? Theme.inkInverse : "#8494AB"
        }
        ProgressIndicator {
            anchors.fill: parent
            anchors.margins: 22
            visible: stop.started
            thickness: 12
            progress: stop.progress
            selected: true
        }
        TitleLabel {
            anchors.centerIn: parent
            visible: stop.playable
            text: stop.playable ? stop.number : ""
            color: Theme.inkInverse
        }
    }
    SvgImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -150
        width: 170
        height: width
        source: stop.playable ? "events/map/walker" : ""
    }
}
