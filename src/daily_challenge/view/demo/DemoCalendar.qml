import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Ui

DemoController {
    dcController: calendar.controller

    Rectangle { anchors.fill: parent; color: Theme.ground }
    DailyCalendar { id: calendar; isDebugMode: true }
}
