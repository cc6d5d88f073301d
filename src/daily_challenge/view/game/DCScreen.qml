import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Ui

MenuDCScreen {
    disableElementUnderIt: true
    dontAddSoundsForEveryButton: true
    needHighFramerate: true
    tabBar: tabs
    dcController: calendar.controller

    ScreenFrame {
        color: Theme.ground

        DailyCalendar {
            id: calendar
            footerHeight: tabs.height * tabs.scale
            footer: TabBar {
                id: tabs
                width: calendar.width / scale
                transformOrigin: Item.BottomLeft
            }
        }
    }
}
