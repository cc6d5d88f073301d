import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

BankListItem {
    id: row
    width: parent ? parent.width : 0
    height: 256
    adsButton: video
    price: buy
    LayoutMirroring.enabled: Device.rightToLeft
    LayoutMirroring.childrenInherit: true

    SvgImage {
        id: heap
        anchors.left: parent.left
        anchors.leftMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        height: width
        source: row.icon

        SvgImage {
            x: -4
            y: 4
            width: 72
            height: width
            visible: row.alsoRemovesAds
            source: "economy/no_ads"
        }
    }
    Column {
        anchors.left: heap.right
        anchors.right: buy.left
        anchors.margins: 32
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        RoundedRect {
            anchors.left: parent.left
            width: ribbon.width + 40
            height: 54
            radius: height / 2
            visible: row.ribbonKey !== ""
            color: row.ribbonColor

            CaptionLabel {
                id: ribbon
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 360)
                maximumLineCount: 1
                key: row.ribbonKey
                pixelSize: 32
                weight: Font.Bold
                color: row.ribbonColor.hslLightness > 0.6 ? Theme.ink : Theme.inkInverse
            }
        }
        HeadingLabel {
            width: parent.width
            maximumLineCount: 1
            horizontalAlignment: Device.startAlignment
            text: row.title
        }
        CaptionLabel {
            width: parent.width
            maximumLineCount: 2
            horizontalAlignment: Device.startAlignment
            visible: text !== ""
            text: row.subtitle
        }
    }
    PriceTag {
        id: buy
        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 290
        height: 120
        pixelSize: Theme.bodySize
        visible: !row.isFreeCoins
        onClicked: row.OnBuyPressed()
    }
    RewardedButton {
        id: video
        anchors.fill: buy
        pixelSize: Theme.bodySize
        visible: row.isFreeCoins
    }
    Divider {
        x: 36
        width: parent.width - 2 * x
        visible: row.y > 0
    }
}
