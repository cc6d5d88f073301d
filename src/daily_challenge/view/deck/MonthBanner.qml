import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

MonthInfoPanel {
    id: banner

    height: 212
    leftArrow: earlier
    rightArrow: later
    txtDate: date
    txtResult: result
    animator: player
    escapeDelay: 0.35

    IconButton {
        id: earlier
        objectName: "month_previous"
        anchors.verticalCenter: parent.verticalCenter
        icon: "icons/chevron_left"
        iconSize: 60
        discColor: Theme.bluePale
    }
    IconButton {
        id: later
        objectName: "month_next"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: "icons/chevron_right"
        iconSize: 60
        discColor: Theme.bluePale
    }
    DailyLabel {
        id: date
        anchors.left: earlier.right
        anchors.right: later.left
        y: 24
        height: 90
        pixelSize: 60
        maximumLineCount: 1
        weight: Font.Bold
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: date.bottom
        spacing: 14

        SvgImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: width
            source: banner.collected ? "icons/check_badge" : "icons/star"
        }
        DailyLabel {
            id: result
            color: Theme.inkSoft
            pixelSize: 44
            weight: Font.DemiBold
        }
    }
    AnimationPlayer {
        id: player

        NumberAnimation { objectName: "Escape"; target: banner; property: "opacity"; to: 0; duration: 350 }
        PropertyAction { objectName: "Idle"; target: banner; property: "opacity"; value: 1 }
    }
}
