import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

RewardController {
    id: reward

    visible: false
    txtBody: body
    imgTrophy: cup
    imgTrophyLocked: lockedCup
    sparkles: confetti
    animator: player

    // The calendar takes no tap from the moment that a trophy is due.
    PointerArea { anchors.fill: parent }
    Rectangle {
        id: sheet
        anchors.fill: parent
        visible: opacity > 0
        opacity: 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldPale }
            GradientStop { position: 0.75; color: Theme.ground }
        }

        Item {
            id: stage
            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height - height - words.height) * 0.42
            width: Math.min(parent.width * 0.96, parent.height * 0.5)
            height: width

            TransformRotataor {
                id: rays
                anchors.fill: parent
                angularSpeed: 0.25
                speed: 2
                briefRange: 0.04

                SvgImage { anchors.fill: parent; source: "daily/rays" }
            }
            RawImage {
                id: lockedCup
                smooth: true
                anchors.centerIn: parent
                width: parent.width * 0.66
                height: width
            }
            RawImage { id: cup; smooth: true; anchors.fill: lockedCup }
        }
        Column {
            id: words
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: stage.bottom
            width: Math.min(parent.width - 2 * Theme.margin, Theme.columnWidth)
            spacing: Theme.gap

            DailyLabel {
                width: parent.width
                key: "dc_congrats"
                pixelSize: Theme.displaySize
                maximumLineCount: 1
                weight: Font.Bold
            }
            DailyLabel {
                id: body
                width: parent.width
                pixelSize: Theme.headingSize
            }
            Item { width: 1; height: Theme.gapSmall }
            DailyButton {
                id: collect
                objectName: "action"
                anchors.horizontalCenter: parent.horizontalCenter
                label.key: "collect"
                onClicked: reward.CollectReward()
            }
        }
        Confetti { id: confetti; anchors.fill: parent }
    }
    AnimationPlayer {
        id: player

        SequentialAnimation {
            objectName: "Show"
            PropertyAction { targets: [sheet, rays, cup, words]; property: "opacity"; value: 0 }
            PropertyAction { target: lockedCup; property: "opacity"; value: 1 }
            PropertyAction { target: collect; property: "interactable"; value: false }
            // The calendar's own animations play first.
            PauseAnimation { duration: 500 }
            NumberAnimation { target: sheet; property: "opacity"; to: 1; duration: 500 }
            ScriptAction { script: reward.BurstSparkles(70) }
            ParallelAnimation {
                NumberAnimation { targets: [cup, rays]; property: "opacity"; to: 1; duration: 200 }
                NumberAnimation { target: lockedCup; property: "opacity"; to: 0; duration: 200 }
                NumberAnimation { target: cup; property: "scale"; from: 0.7; to: 1; duration: 450; easing.type: Easing.OutBack }
            }
            ScriptAction { script: reward.HideCalendar() }
            PropertyAction { target: collect; property: "interactable"; value: true }
            NumberAnimation { target: words; property: "opacity"; to: 1; duration: 250 }
        }
        SequentialAnimation {
            objectName: "Hide"
            PropertyAction { target: collect; property: "interactable"; value: false }
            NumberAnimation { target: sheet; property: "opacity"; to: 0; duration: 300 }
            PropertyAction { target: reward; property: "visible"; value: false }
        }
    }
}
