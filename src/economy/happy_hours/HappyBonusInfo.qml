import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// Two chips: the lives of a round, and its length.
HappyPopUpInfo {
    id: info

    property string lives: "<sprite name=heart_bonus> " + counter

    component Chip: RoundedRect {
        property alias text: label.text

        width: Math.max(280, label.implicitWidth + 2 * Theme.gap)
        height: 120
        radius: height / 2

        HeadingLabel {
            id: label
            anchors.centerIn: parent
            weight: Font.Bold
        }
    }

    width: parent.width
    height: chips.height

    Row {
        id: chips
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Chip {
            color: Theme.goldPale
            text: info.lives
        }
        Chip {
            color: Theme.bluePale
            text: "<sprite name=clock tint> " + info.timerText
        }
    }
}
