import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A row of a list of options: glyph, caption, and at its end a value, a link arrow or a switch.
OptionListItem {
    id: row

    property alias iconSource: glyph.source
    property alias key: caption.key
    property alias showsSwitch: control.visible
    property alias showsLink: arrow.visible
    property alias showsDivider: line.visible

    icon: glyph
    text: caption
    textOptionName: value
    toggle: control
    linkIndicator: arrow
    divider: line
    width: parent.width
    height: 168
    LayoutMirroring.enabled: Device.rightToLeft
    LayoutMirroring.childrenInherit: true
    onClicked: if (control.visible) control.OnToggle()

    RoundedRect {
        anchors.fill: parent
        anchors.margins: 12
        radius: Theme.radius - 12
        color: Theme.groundTinted
        visible: row.pressed
    }
    RoundedRect {
        id: tile
        anchors.left: parent.left
        anchors.leftMargin: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: width
        radius: 28
        color: Qt.alpha(glyph.color, 0.12)
        visible: glyph.source !== ""

        Icon {
            id: glyph
            anchors.centerIn: parent
            width: 62
        }
    }
    Label {
        id: caption
        anchors.left: tile.visible ? tile.right : parent.left
        anchors.leftMargin: tile.visible ? 36 : Theme.gap
        anchors.right: end.left
        anchors.rightMargin: Theme.gapSmall
        height: parent.height
        horizontalAlignment: Device.startAlignment
        weight: Font.Medium
    }
    Row {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: 36
        height: parent.height

        CaptionLabel {
            id: value
            width: Math.min(implicitWidth, row.width / 3)
            height: parent.height
        }
        Icon {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            source: Device.rightToLeft ? "icons/chevron_left" : "icons/chevron_right"
            color: Theme.inkFaint
            visible: false
        }
        Switch {
            id: control
            objectName: "switch"
            anchors.verticalCenter: parent.verticalCenter
            visible: false
        }
    }
    Divider {
        id: line
        anchors { left: caption.left; right: parent.right; bottom: parent.bottom }
    }
}
