import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The starter pack at the head of the shop.
TimedPackView {
    id: offer

    signal taken

    height: 460
    countdown: time.countdown

    Card {
        anchors.fill: parent
        color: "#7B5BE6"
        bottomColor: "#5638BF"
    }
    Item {
        id: art
        x: Theme.gapSmall
        width: 470
        height: parent.height - 100

        Rays { width: 400 }
        SvgImage {
            anchors.fill: parent
            source: "economy/starter_pack"
        }
    }
    TimeChip {
        id: time
        anchors.horizontalCenter: art.horizontalCenter
        anchors.verticalCenter: take.verticalCenter
        anchors.verticalCenterOffset: 20
    }
    TitleLabel {
        id: title
        anchors.left: art.right
        anchors.right: parent.right
        anchors.margins: 36
        y: 56
        maximumLineCount: 1
        key: "starter_pack_title"
        color: Theme.inkInverse
    }
    HeadingLabel {
        x: title.x
        y: 170
        width: title.width
        maximumLineCount: 1
        text: "<sprite name=coin> " + offer.coins + "   <sprite name=heart_bonus> " + offer.lives
        color: Theme.inkInverse
    }
    PriceTag {
        id: take
        anchors.horizontalCenter: title.horizontalCenter
        y: 290
        width: 400
        height: 120
        pixelSize: Theme.bodySize
        contentColor: Theme.ink
        bodyColor: Theme.gold
        onClicked: offer.taken()
    }
}
