import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

MenuInAppPurchased {
    id: popup
    statusBarColor: MenuScreen.DontChange
    dontTrackParamFrom: true
    closeBeforeAction: true
    coinsCounter: counter
    coinsContainer: coins.picture

    PopupFrame {
        TitleLabel {
            width: parent.width
            key: "reward_title"
        }
        Item {
            width: parent.width
            height: 560

            Rays {}
            Row {
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                RewardItem {
                    id: coins
                    size: popup.livesText !== "" || popup.removedAds ? 300 : 420
                    visible: popup.hasCoins
                    source: popup.picture
                    text: popup.coinsText
                }
                RewardItem {
                    size: 300
                    visible: popup.livesText !== ""
                    source: "icons/heart_bonus"
                    picture.scale: 0.8
                    text: popup.livesText
                }
                RewardItem {
                    size: 300
                    visible: popup.removedAds
                    source: "economy/heap_0"
                    key: "bank_bundle_remove_ads"
                }
            }
        }
        PrimaryButton {
            objectName: "action"
            width: parent.width
            key: "btn_claim"
            onClicked: popup.CloseScreen()
        }
    }

    PopupCoins { id: counter }
}
