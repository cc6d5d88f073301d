import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

MenuRewardForPassedLevels {
    id: popup
    statusBarColor: MenuScreen.DontChange
    dontTrackParamFrom: true
    closeBeforeAction: true
    coinsCounter: counter
    coinsContainer: heap
    adsButton: doubleIt
    rewardGroup: reward
    presentContainer: box
    particles: confetti

    PopupFrame {
        bottomPadding: Theme.gap

        TitleLabel {
            width: parent.width
            key: "gift_title"
        }
        Item {
            width: parent.width
            height: 620

            Rays { anchors.verticalCenterOffset: -40 }
            AnchoredItem {
                id: reward
                anchoredPosition: Qt.point(0, 150)
                sizeDelta: Qt.size(600, 300)
                scale: 0

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    SvgImage {
                        id: heap
                        width: 300
                        height: width
                        source: "economy/heap_2"
                    }
                    TitleLabel {
                        y: 110
                        text: popup.coinsText
                        pixelSize: Theme.displaySize
                        // Once every coin has left the heap there is nothing to count.
                        opacity: popup.coins > 0 ? 1 : 0

                        Behavior on opacity { NumberAnimation { duration: 200 } }
                    }
                }
            }
            AnchoredItem {
                id: box
                anchoredPosition: Qt.point(0, popup.isOpen ? -160 : -40)
                sizeDelta: popup.isOpen ? Qt.size(680, 290) : Qt.size(440, 440)

                SvgImage {
                    anchors.fill: parent
                    source: popup.isOpen ? "economy/gift_open" : "icons/gift"
                }
            }
        }
        Label {
            width: parent.width
            key: "gift_descr"
            color: Theme.inkSoft
        }
        Item {
            width: parent.width
            height: offer.height

            Column {
                id: offer
                width: parent.width
                spacing: Theme.gapSmall
                visible: !popup.isDoubled

                RewardedButton {
                    id: doubleIt
                    width: parent.width
                }
                TextButton {
                    objectName: "cancel"
                    width: parent.width
                    key: "btn_claim"
                    onClicked: popup.OnClaimPressed()
                }
            }
            PrimaryButton {
                objectName: "action"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: popup.isDoubled
                key: "btn_claim"
                onClicked: popup.OnClaimPressed()
            }
        }
    }

    Confetti {
        id: confetti
        anchors.fill: parent
    }
    // Over the win screen's own counter, and of its shape, but the shop cannot be opened from here.
    PopupCoins {
        id: counter
        anchors.rightMargin: popup.width - width - Theme.margin
        scale: Theme.enlargement
        transformOrigin: Item.Left
        showsPlus: true
        interactable: false
    }
}
