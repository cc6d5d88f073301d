import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// One of a page's choices, with a tick when it is chosen or an arrow when it leads on.
Tappable {
    id: card

    property alias icon: glyph.source
    property alias key: caption.key
    property alias descriptionKey: description.key
    property bool isLink
    property bool chosen
    readonly property string lookText: chosen ? "chosen" : ""

    objectName: "choice"
    width: parent.width
    height: Math.max(words.height, tile.height) + 2 * Theme.gap
    LayoutMirroring.enabled: Device.rightToLeft
    LayoutMirroring.childrenInherit: true

    OptionGroup {
        height: parent.height
        color: card.pressed ? Theme.bluePale : Theme.ground
        borderColor: Theme.blue
        borderWidth: card.chosen ? 6 : 0
    }
    RoundedRect {
        id: tile
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: width
        radius: 38
        color: Theme.bluePale

        Icon {
            id: glyph
            anchors.centerIn: parent
        }
    }
    Column {
        id: words
        anchors { left: tile.right; leftMargin: 40; right: end.left; rightMargin: Theme.gapSmall }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        HeadingLabel {
            id: caption
            width: parent.width
            horizontalAlignment: Device.startAlignment
        }
        CaptionLabel {
            id: description
            width: parent.width
            horizontalAlignment: Device.startAlignment
            visible: key !== ""
        }
    }
    RoundedRect {
        id: end
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: width
        radius: width / 2
        color: card.chosen ? Theme.blue : "transparent"
        borderColor: Theme.grey
        borderWidth: card.chosen || card.isLink ? 0 : 6

        Icon {
            anchors.centerIn: parent
            width: card.isLink ? parent.width : 50
            visible: card.chosen || card.isLink
            source: !card.isLink ? "icons/check" : Device.rightToLeft ? "icons/chevron_left" : "icons/chevron_right"
            color: card.isLink ? Theme.inkFaint : Theme.inkInverse
        }
    }
}
