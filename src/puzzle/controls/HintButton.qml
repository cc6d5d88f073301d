import QtQuick
import Pelmora.Engine
import Pelmora.Puzzle
import Pelmora.Ui

// Switches hint mode. Its badge shows the stock, or what the next hint will cost.
ControlButton {
    id: button

    required property HintController hints

    objectName: "hint"
    discColor: hints.active ? Theme.blue : Theme.groundTinted
    onClicked: hints.ToggleHint()

    SvgImage {
        anchors.centerIn: parent
        width: 88
        height: width
        source: "icons/bulb"
    }
    Binding { target: button.hints; property: "unlimitedHintsTimer"; value: countdown }
    RoundedRect {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 28
        width: 168
        height: 52
        radius: height / 2
        visible: button.hints.badge === HintController.Countdown
        color: Theme.goldPale

        CountdownLabel {
            id: countdown
            anchors.fill: parent
            pixelSize: 30
            minimumPixelSize: 24
        }
    }
    Badge {
        x: parent.width - 40 - width / 4
        y: -6
        visible: button.hints.badge !== HintController.Unlimited && button.hints.badge !== HintController.Countdown
        color: button.hints.badge === HintController.Empty ? Theme.inkSoft : button.hints.active ? Theme.ink : Theme.blue
        text: button.hints.badgeText

        Icon {
            anchors.centerIn: parent
            width: 38
            visible: button.hints.badge === HintController.Video
            source: "icons/video"
            color: Theme.inkInverse
        }
    }
}
