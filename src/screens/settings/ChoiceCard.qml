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

    OptionGroup {
        height: parent.height
        color: card.pressed ? Theme.bluePale : Theme.ground
        borderColor: Theme.blue
        borderWidth: card.chosen ? 6 : 0
    }
    RoundedRect {
        id: tile
        x: Theme.gap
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
        x: tile.x + tile.width + 40
        anchors.verticalCenter: parent.verticalCenter
        width: end.x - x - Theme.gapSmall
        spacing: 10

        HeadingLabel {
            id: caption
            width: parent.width
            horizontalAlignment: Qt.AlignLeft
        }
        CaptionLabel {
            id: description
            width: parent.width
            horizontalAlignment: Qt.AlignLeft
            visible: key !== ""
        }
    }
    RoundedRect {
        id: end
        x: parent.width - width - Theme.gap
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
            source: card.isLink ? "icons/chevron_right" : "icons/check"
            color: card.isLink ? Theme.inkFaint : Theme.inkInverse
        }
    }
}
