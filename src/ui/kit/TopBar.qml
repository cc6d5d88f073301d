import QtQuick
import Pelmora.Ui

// A title between a back button, which acts as the back key does, and any controls given as children. In a language
// that runs from right to left the back button is on the right, and points there.
Item {
    id: bar

    default property alias controls: controls.data
    property alias key: title.key
    property alias title: title
    property alias backButton: back
    property color color: Theme.ink
    property color iconColor: Theme.blue
    property real enlargement: Theme.enlargement

    signal backClicked

    width: parent.width
    height: Theme.topBarHeight
    LayoutMirroring.enabled: Device.rightToLeft
    LayoutMirroring.childrenInherit: true

    IconButton {
        id: back
        objectName: "back"
        anchors.left: parent.left
        anchors.leftMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        scale: bar.enlargement
        transformOrigin: Device.rightToLeft ? Item.Right : Item.Left
        icon: Device.rightToLeft ? "icons/back_rtl" : "icons/back"
        color: bar.iconColor
        onClicked: bar.backClicked()
    }
    HeadingLabel {
        id: title
        anchors.centerIn: parent
        width: parent.width - 2 * (Math.max(back.width, controls.width) * bar.enlargement + Theme.gapSmall)
        height: parent.height - Theme.gap
        color: bar.color
        pixelSize: Theme.headingSize * bar.enlargement
    }
    Row {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        scale: bar.enlargement
        transformOrigin: Device.rightToLeft ? Item.Left : Item.Right
    }
}
