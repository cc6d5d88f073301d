import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// A golden heart with the number of bonus lives, or with the time for which they are unlimited.
BonusHeartsController {
    id: hearts
    width: heart.width + 12 + (unlimited ? 180 : number.implicitWidth)
    height: 84
    unlimTimer: countdown

    SvgImage {
        id: heart
        width: parent.height
        height: width
        source: hearts.unlimited ? "economy/unlimited_heart" : "icons/heart_bonus"
    }
    Label {
        id: number
        objectName: "bonus_lives"
        anchors.right: parent.right
        height: parent.height
        visible: !hearts.unlimited
        text: hearts.count.toString()
        weight: Font.Bold
    }
    CountdownLabel {
        id: countdown
        anchors.right: parent.right
        width: 180
        height: parent.height
        visible: hearts.unlimited
        horizontalAlignment: Qt.AlignLeft
    }
}
