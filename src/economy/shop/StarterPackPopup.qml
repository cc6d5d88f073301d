import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

StarterPack {
    id: popup

    property bool lastChance: false

    appearAnimation: MenuScreen.PopUp
    statusBarColor: MenuScreen.DontChange
    pack: contents

    PopupFrame {
        bottomPadding: Theme.gap

        Item {
            width: parent.width
            height: 460

            Rays { width: 600 }
            SvgImage {
                anchors.fill: parent
                source: "economy/starter_pack"
            }
        }
        TitleLabel {
            width: parent.width
            key: popup.lastChance ? "starter_pack_last_chance_title" : "starter_pack_title"
        }
        Label {
            width: parent.width
            key: popup.lastChance ? "starter_pack_last_chance_descr" : "starter_pack_descr"
            color: Theme.inkSoft
        }
        TimedPackView {
            id: contents
            width: parent.width
            height: time.visible ? 390 : 390 - time.height / 2
            countdown: time.countdown

            RoundedRect {
                width: parent.width
                height: parent.height - (time.visible ? time.height / 2 : 0)
                radius: Theme.radius
                color: Theme.goldPale
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                spacing: Theme.gap

                RewardItem {
                    size: 124
                    source: "icons/coin"
                    text: contents.coins.toString()
                    nameKey: "starter_pack_coins"
                }
                RewardItem {
                    size: 124
                    source: "icons/heart_bonus"
                    text: contents.lives.toString()
                    nameKey: "starter_pack_lives"
                }
            }
            // The last chance comes when the offer's time is up, so it has no time left to count.
            TimeChip {
                id: time
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                visible: !popup.lastChance
                color: Theme.ink
                ink: Theme.inkInverse
            }
        }
        Column {
            width: parent.width
            spacing: Theme.gapSmall

            PriceTag {
                width: parent.width
                onClicked: popup.OnBuyPressed()
            }
            TextButton {
                objectName: "cancel"
                width: parent.width
                key: popup.lastChance ? "starter_pack_decline" : "starter_pack_later"
                onClicked: popup.OnCancelPressed()
            }
        }
    }
    ProcessingBlocker { visible: popup.isProcessing }
}
