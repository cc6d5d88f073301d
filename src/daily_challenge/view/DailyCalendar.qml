import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Ui

// The whole calendar, with its transition, trophies and tutorial, for a host to drive through `controller`.
DCView {
    id: root

    // What the host puts along the bottom of the calendar's page, and the room that it takes.
    property alias footer: calendar.data
    property real footerHeight
    readonly property DCController controller: DCController {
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

    anchors.fill: parent
    mainTransform: page.mainRect
    // The tooling of this Qt types any list<T> but list<QtObject> wrongly when it is bound to a list property.
    rectsForUpdating: page.tierRects // qmllint disable type

    Item {
        anchors.fill: parent
        visible: !tutor.visible

        Item {
            id: calendar
            anchors.fill: parent

            CalendarPage {
                id: page
                anchors.fill: parent
                anchors.bottomMargin: root.footerHeight
                z: -1
                controller: root.controller
            }
        }
        WinTransition { id: flight; anchors.fill: parent; landingSize: page.grid.daySide * 0.88 }
        RewardView { id: reward; anchors.fill: parent }
    }
    TutorView { id: tutor; anchors.fill: parent }
    SoundController { id: sounds }

    // For whoever authors a tier: with `isDebugMode` on, these tell which one is in force.
    CaptionLabel {
        y: root.isTall ? 50 : 0
        width: parent.width
        visible: root.isDebugOn
        text: root.debugText
        color: Theme.red
    }
    IconButton {
        objectName: "debug"
        visible: root.isDebugMode
        icon: "icons/screen"
        onClicked: root.TurnDebug(!root.isDebugOn)
    }
}
