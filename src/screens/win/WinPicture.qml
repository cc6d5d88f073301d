pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The solved picture on its mount, with its name on a plate and the mascot cheering beside it.
AnchoredItem {
    id: picture

    property alias image: image
    property alias mount: mount
    property alias namePanel: plate
    property alias nameLabel: name
    // Rises from 0 to 1 once; the decorations take their turns along it.
    property real cheer

    function celebrate() { cheering.start() }

    // A star that twinkles a few times, at a place given in shares of the picture.
    component Sparkle: SvgImage {
        required property point at
        required property real start
        readonly property real age: Math.max(0, picture.cheer - start) / (1 - start)

        x: picture.width * at.x - width / 2
        y: picture.height * at.y - height / 2
        width: 84
        height: width
        scale: Math.abs(Math.sin(2.5 * Math.PI * age))
        source: "win/sparkle"
    }

    NumberAnimation on cheer { id: cheering; running: false; to: 1; duration: 3400 }

    RoundedRect {
        id: mount
        anchors.fill: parent
        anchors.margins: -36
        radius: Theme.radiusLarge
        color: Theme.ground
    }
    RawImage {
        id: image
        anchors.fill: parent
        radius: 30
    }
    Item {
        anchors.fill: parent
        anchors.margins: 10
        clip: true
        visible: shine.sweep > 0 && shine.sweep < 1

        SvgImage {
            id: shine

            readonly property real sweep: (picture.cheer - 0.32) / 0.22

            x: (2 * Math.max(0, Math.min(1, sweep)) - 1) * parent.width
            width: parent.width
            height: parent.height
            source: "win/shine"
        }
    }
    RoundedRect {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 4
        width: Math.min(name.implicitWidth + 220, 750)
        height: name.implicitWidth > name.width ? 170 : 124
        radius: 62
        color: Theme.ground
        visible: name.text !== ""

        HeadingLabel {
            id: name
            objectName: "picture_name"
            anchors.centerIn: parent
            width: parent.width - 170
            height: parent.height - 30
            weight: Font.Bold
        }
    }
    SvgImage {
        // It pops up, and then hops for joy, lower each time.
        readonly property real age: Math.max(0, picture.cheer - 0.08) / 0.92

        x: plate.x - 120
        y: parent.height - 40 - 70 * (1 - age) * Math.abs(Math.sin(5 * Math.PI * age))
        width: 190
        height: width
        scale: Math.min(1, age * 12)
        transformOrigin: Item.Bottom
        source: "art/mascot_cheering"
    }
    Sparkle { at: Qt.point(1.03, -0.03); start: 0.05; width: 130 }
    Sparkle { at: Qt.point(-0.09, 0.16); start: 0.15 }
    Sparkle { at: Qt.point(1.1, 0.72); start: 0.25 }
    Sparkle { at: Qt.point(-0.1, 0.29); start: 0.35; width: 50 }
    Sparkle { at: Qt.point(1.1, 0.13); start: 0.45; width: 56 }
}
