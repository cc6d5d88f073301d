pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Ui

CalendarController {
    id: calendar

    readonly property size cellSize: Qt.size(cells.width / 7, cells.height / 6)
    readonly property real daySide: Math.min(cellSize.width, cellSize.height) * 0.94

    daysGrid: cells
    daysNames: names
    animator: player
    escapeDelay: 0.45

    Row {
        id: names
        height: 80

        Repeater {
            model: 7

            DailyLabel {
                width: calendar.cellSize.width
                height: 64
                color: Theme.inkSoft
                pixelSize: Theme.captionSize
                maximumLineCount: 1
                weight: Font.Medium
            }
        }
    }
    Item {
        id: cells
        anchors.fill: parent
        anchors.topMargin: names.visible ? names.height : 0

        Repeater {
            model: 42

            PelmoraCalendarDayView {
                required property int index

                objectName: "day"
                x: index % 7 * width
                y: Math.floor(index / 7) * height
                width: calendar.cellSize.width
                height: calendar.cellSize.height
                side: calendar.daySide
            }
        }
    }
    AnimationPlayer {
        id: player

        NumberAnimation { objectName: "Escape"; target: calendar; property: "opacity"; to: 0; duration: 350 }
        PropertyAction { objectName: "Idle"; target: calendar; property: "opacity"; value: 1 }
    }
}
