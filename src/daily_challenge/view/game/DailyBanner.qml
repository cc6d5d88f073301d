import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

DCStartScreenPanel {
    id: banner

    objectName: "banner_daily"
    caption: title
    dateLabel: date
    picIcon: picture
    calendarDay: cell
    onClicked: HandleBannerClick()

    RoundedRect {
        anchors.fill: parent
        radius: Theme.radius
        color: banner.pressed ? Theme.gold : Qt.tint(Theme.goldPale, Qt.alpha(Theme.gold, 0.5))
        bottomColor: Theme.gold
        shadowColor: Qt.alpha(Theme.goldDark, 0.35)
        shadowBlur: 28
        shadowOffset: 10
    }
    RoundedRect {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        y: 42
        width: 180
        height: width
        radius: 38
        color: banner.dayState === DCStartScreenPanel.NotStarted ? "transparent" : Theme.ground

        SvgImage {
            anchors.fill: parent
            visible: banner.dayState === DCStartScreenPanel.NotStarted
            source: "daily/calendar_leaf"

            RichText {
                anchors.fill: parent
                anchors.topMargin: 56
                text: banner.day
                color: Theme.ink
                pixelSize: 84
                weight: Font.Bold
            }
        }
        Item {
            anchors.fill: parent
            anchors.margins: 12
            visible: banner.dayState === DCStartScreenPanel.Started
            enabled: false

            PelmoraCalendarDayView { id: cell; anchors.fill: parent }
        }
        RawImage {
            id: picture
            anchors.fill: parent
            anchors.margins: 10
            visible: banner.dayState === DCStartScreenPanel.Solved
            radius: 29
        }
        SvgImage {
            x: parent.width - 40
            y: parent.height - 48
            width: 64
            height: width
            visible: picture.visible
            source: "icons/check_badge"
        }
    }
    Column {
        x: Theme.gapSmall
        y: (tile.y + tile.height + action.y - height) / 2
        width: parent.width - 2 * x

        Label {
            id: title
            width: parent.width
            key: "dc_banner_title"
            maximumLineCount: 2
            lineSpacing: 1.1
            weight: Font.Bold
        }
        Label {
            id: date
            width: parent.width
            color: "black" // so that it can still be read when faded
            opacity: 0.6
            pixelSize: 42
            weight: Font.DemiBold
        }
    }
    RoundedRect {
        id: action
        x: Theme.gap
        y: parent.height - height - 36
        width: parent.width - 2 * x
        height: 96
        radius: height / 2
        color: Theme.ground

        Label {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
            key: ["dc_banner_play", "dc_banner_continue", "dc_banner_calendar"][banner.dayState]
            pixelSize: 42
            maximumLineCount: 1
            weight: Font.DemiBold
        }
    }
}
