import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Ui

MenuDCScreen {
    disableElementUnderIt: true
    dontAddSoundsForEveryButton: true
    needHighFramerate: true
    tabBar: tabs
    dcController: DCController {
        id: controller
        view: root
        scroller: page.pager
        calendarMonths: page.months
        monthBanner: page.banner
        masterController: MasterController {
            calendarController: page.grid
            tutorController: tutor
            winController: flight
            rewardedController: reward
            soundController: sounds
            controlsAnimator: page.controlsAnimator
            calendarScreen: calendar
        }
    }

    ScreenFrame {
        color: Theme.ground

        DCView {
            id: root
            anchors.fill: parent
            mainTransform: page.mainRect
            rectsForUpdating: page.tierRects

            Item {
                anchors.fill: parent
                visible: !tutor.visible

                Item {
                    id: calendar
                    anchors.fill: parent

                    CalendarPage {
                        id: page
                        anchors.fill: parent
                        anchors.bottomMargin: tabs.height * tabs.scale
                        controller: controller
                    }
                    TabBar {
                        id: tabs
                        width: parent.width / scale
                        transformOrigin: Item.BottomLeft
                    }
                }
                WinTransition { id: flight; anchors.fill: parent; landingSize: page.grid.daySide * 0.88 }
                RewardView { id: reward; anchors.fill: parent }
            }
            TutorView { id: tutor; anchors.fill: parent }
            SoundController { id: sounds }
            // For whoever authors a tier: turn `isDebugMode` on to see which one is in force.
            CaptionLabel { y: 50; width: parent.width; visible: root.isDebugMode; text: root.debugText; color: Theme.red }
        }
    }
}
