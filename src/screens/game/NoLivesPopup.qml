pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

MenuNoLives {
    id: popup

    property string drawing: "icons/heart"
    property color haloColor: Theme.redPale
    property alias titleKey: title.key
    property alias textKey: text.key
    property alias cancelKey: cancel.key

    statusBarColor: MenuScreen.DontChange
    actionTextKey: "no_lives_get_more"
    icon: plainIcon
    newHeartIcon: offerIcon
    rewarded: video
    buyWithCoinsButton: buy
    coinsContainer: coins

    PopupFrame {
        bottomPadding: Theme.gap

        Item {
            width: parent.width
            height: 400

            RoundedRect {
                anchors.centerIn: parent
                width: 400
                height: width
                radius: width / 2
                color: popup.haloColor
            }
            SvgImage {
                id: plainIcon
                anchors.centerIn: parent
                width: 270
                height: width
                source: popup.drawing
            }
            Repeater {
                model: [-1, 1]

                SvgImage {
                    required property int modelData

                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 270 * modelData
                    anchors.verticalCenterOffset: 50
                    width: 150
                    height: width
                    rotation: 14 * modelData
                    visible: offerIcon.visible
                    source: "icons/heart_empty"
                }
            }
            SvgImage {
                id: offerIcon
                anchors.centerIn: parent
                width: 270
                height: width
                source: popup.drawing
            }
        }
        TitleLabel {
            id: title
            width: parent.width
            key: "no_lives_caption"
        }
        Label {
            id: text
            width: parent.width
            color: Theme.inkSoft
            key: "no_lives_text"
        }
        Column {
            width: parent.width
            spacing: 36

            RewardedButton {
                id: video
                width: parent.width
            }
            PrimaryButton {
                id: buy
                objectName: "buy"
                width: parent.width
                onClicked: popup.OnBuyWithCoinsPressed()
            }
            TextButton {
                id: cancel
                objectName: "cancel"
                width: parent.width
                key: "no_lives_restart"
                onClicked: popup.OnCancelPressed()
            }
        }
    }

    PopupCoins {
        id: coins
        showsPlus: true
        isAutoUpdate: true
    }
}
