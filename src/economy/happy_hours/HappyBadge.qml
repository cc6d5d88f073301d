import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// A tab at the screen's right edge with the kind of happy hours and the time that is left.
HappyCounter {
    id: counter

    property color bodyColor: seeThrough ? Qt.rgba(0, 0, 0, 0.2) : Theme.goldPale
    property color textColor: seeThrough ? Theme.inkInverse : Theme.ink
    // From the start of the slide in to the end of the slide out.
    readonly property bool showing: slider.visible

    width: 360
    height: 128
    panel: slider
    timer: countdown

    Behavior on bodyColor { ColorAnimation { duration: 300 } }
    Behavior on textColor { ColorAnimation { duration: 300 } }

    AnchoredItem {
        id: slider
        anchoredPosition: Qt.point(2 * counter.width, 0)
        sizeDelta: Qt.size(counter.width, counter.height)

        // It runs on past the edge, so that only its near end is round.
        Card {
            width: parent.width + height
            height: parent.height
            radius: height / 2
            color: counter.bodyColor
        }
        SvgImage {
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            height: width
            source: counter.unlimited ? "economy/unlimited_heart" : "economy/bonus_heart"
        }
        CountdownLabel {
            id: countdown
            objectName: "happy_timer"
            x: 124
            width: parent.width - x - Theme.gapSmall
            height: parent.height
            pixelSize: 42
            color: counter.textColor
        }
        Badge {
            visible: counter.coins > 0
            text: counter.coins.toString()
        }
    }
}
