import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The blue button for the thing to do. MenuButton::SetupColors gives it the other colours.
MenuButton {
    id: button

    property alias key: captionLabel.key
    property alias text: captionLabel.text
    property alias subKey: subtextLabel.key
    property alias pixelSize: captionLabel.pixelSize
    readonly property bool hasSubtext: subtextLabel.text !== ""

    caption: captionLabel
    subtext: subtextLabel
    subButton: side
    width: Theme.buttonWidth
    height: Theme.buttonHeight

    RoundedRect {
        readonly property bool filled: button.contentColor.hslLightness > 0.95

        anchors.fill: parent
        radius: height / 2
        color: button.pressed ? Qt.tint(button.bodyColor, filled ? "#24001A44" : Theme.bluePale) : button.bodyColor
        borderColor: Theme.line
        borderWidth: Qt.colorEqual(button.bodyColor, Theme.ground) ? 3 : 0
        shadowColor: filled ? Qt.alpha(button.bodyColor, 0.35) : Qt.alpha(Theme.shadow, 0.08)
        shadowBlur: button.bodyColor.a === 1 && button.interactable && !button.pressed ? 28 : 0
        shadowOffset: 10
    }
    HeadingLabel {
        id: captionLabel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.hasSubtext ? -22 : 0
        width: parent.width - button.labelInset
        height: parent.height * (button.hasSubtext ? 0.45 : 0.68)
        color: button.contentColor
    }
    CaptionLabel {
        id: subtextLabel
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 34
        width: captionLabel.width
        maximumLineCount: 1
        color: Qt.colorEqual(button.contentColor, Theme.blue) ? Theme.blueDark : button.contentColor
    }
    IconButton {
        id: side
        objectName: "side"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: button.subIcon !== ""
        icon: button.subIcon
        iconSize: 60
        color: button.contentColor
    }
}
