import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

MenuGameFinished {
    id: screen

    // A tablet's units are small, so its texts and buttons are enlarged.
    readonly property real controlScale: Device.tablet && !Device.landscape ? 1.25 : 1

    delayToAppear: 0
    statusBarColor: MenuScreen.Light
    disableElementUnderIt: true
    panel: scene
    safeAreaZone: zone
    animFader: veil
    caption: title
    description: picture.nameLabel
    continueButton: next
    menuButton: home
    practiceButton: practice
    dcCaption: subtitle
    dcDate: subtitleText
    dcIco: subtitleIcon
    happyCounter: happyBadge

    reveal.resultImage: picture.image
    reveal.resultImageContainer: picture
    reveal.frameParts: [picture.mount]
    reveal.namePanel: picture.namePanel
    reveal.imagePlacementTarget: picturePlace
    reveal.effectsBackground: sky
    reveal.backgroundRays: rays
    reveal.whiteBack: flash
    reveal.confetti: confetti
    reveal.title: title
    reveal.onFlashed: raysTurn.start()
    reveal.onFramed: picture.celebrate()

    rewards.present: giftBar
    rewards.coinsCounter: coins
    rewards.rewardedContinue: bonus
    rewards.adCoinsTransform: bonusCoin

    AnchoredItem {
        id: scene
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)

        Rectangle {
            id: sky
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.15; color: Theme.blueDark }
                GradientStop { position: 0.45; color: Qt.lighter(Theme.blue, 1.15) }
                GradientStop { position: 0.9; color: Theme.blueDark }
            }

            Sunburst {
                id: rays
                anchors.fill: parent
                centre: Qt.point(width / 2, height / 2 - picture.anchoredPosition.y)
                radius: Device.tablet ? 1400 : 1050

                NumberAnimation on angle { id: raysTurn; running: false; to: 45; duration: 6000; easing.type: Easing.OutSine }
            }
        }
        Rectangle {
            id: flash
            anchors.fill: parent
            opacity: 0
        }
        WinPicture { id: picture }

        AnchoredItem {
            id: zone
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)

            Column {
                id: heading
                anchors.horizontalCenter: parent.horizontalCenter
                y: Device.landscape ? Theme.gap : Math.max(Theme.topBarHeight - 30, parent.height * 0.2 - 260)
                width: 1030
                scale: screen.controlScale
                transformOrigin: Item.Top

                TitleLabel {
                    id: title

                    readonly property real away: 1 - screen.reveal.titleArrival

                    width: parent.width
                    height: 140
                    key: "win_screen_title"
                    color: Theme.inkInverse
                    pixelSize: Theme.displaySize
                    weight: Font.ExtraBold
                    transform: [
                        Scale { origin.x: title.width / 2; origin.y: title.height / 2; xScale: 1 + title.away; yScale: 1 + 2.5 * title.away },
                        Translate { y: -150 * title.away }
                    ]
                }
                Row {
                    id: subtitle
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 18
                    opacity: 0

                    Icon {
                        id: subtitleIcon
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60
                        color: Theme.inkInverse
                    }
                    Label {
                        id: subtitleText
                        width: Math.min(Math.max(implicitWidth, 1), heading.width - 80)
                        height: 72
                        color: Theme.inkInverse
                        weight: Font.Medium
                    }
                }
            }

            // The room between the heading and the buttons, less what the picture's mount and name take.
            Item {
                y: heading.y + heading.height * heading.scale + Theme.gapLarge
                width: parent.width
                height: buttonsPlace.y - y - 150

                Item {
                    id: picturePlace

                    // To clear the gift bar the picture rises, and on a squat screen it rises further and may shrink.
                    readonly property bool squat: screen.width / screen.height > 0.56
                    readonly property real shrinkage: !squat ? 1 : !Device.tablet ? 0.8 : Device.landscape ? 0.7 : 1

                    anchors.centerIn: parent
                    width: Math.min(parent.width * 0.72, parent.height, (parent.height - (squat ? 360 : 240)) / shrinkage)
                    height: width
                }
            }
            GiftBar {
                id: giftBar
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: buttonsPlace.top
                anchors.bottomMargin: Theme.gapSmall
                scale: screen.controlScale
                transformOrigin: Item.Bottom
            }
            Item {
                id: buttonsPlace
                anchors.bottom: parent.bottom
                width: parent.width
                height: buttons.height * buttons.scale + (home.visible && !Device.landscape ? Theme.gapSmall : Theme.gapLarge) + Theme.gapSmall

                Grid {
                    id: buttons
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gapSmall + (1 - screen.reveal.buttonsArrival) * (parent.height + screen.height - zone.y - zone.height)
                    columns: Device.landscape ? 4 : 1
                    spacing: 36
                    scale: Math.min(screen.controlScale, (parent.width - 2 * Theme.margin) / width)
                    transformOrigin: Item.Top
                    horizontalItemAlignment: Grid.AlignHCenter
                    verticalItemAlignment: Grid.AlignVCenter

                    SecondaryButton {
                        id: next
                        objectName: "continue"
                        bodyColor: Theme.gold
                        contentColor: Theme.ink
                        onClicked: screen.OnContinueClicked()
                    }
                    RewardedButton {
                        id: bonus
                        whiteScheme: true
                        subKey: "bank_bundle1_descr"

                        Item {
                            id: bonusCoin
                            x: parent.width * 0.8
                            y: parent.height / 2
                        }
                    }
                    SecondaryButton {
                        id: practice
                        objectName: "practice"
                        key: "start_screen_learn_more"
                        onClicked: screen.StartNewGame()
                    }
                    TextButton {
                        id: home
                        objectName: "cancel"
                        width: Device.landscape ? 400 : Theme.buttonWidth
                        key: "win_screen_main"
                        contentColor: Theme.inkInverse
                        onClicked: screen.OnBackToMenuClicked()
                    }
                }
            }
            HappyBadge {
                id: happyBadge
                anchors.right: parent.right
                y: coins.y + (coins.height - height) / 2
                visible: false
            }
            CoinsPill {
                id: coins
                x: Theme.margin
                y: (Theme.topBarHeight - height) / 2
                scale: Theme.enlargement
                transformOrigin: Item.Left
                bodyColor: Theme.ground
                startsHidden: true
            }
        }
        Confetti {
            id: confetti
            anchors.fill: parent
            count: 90
            colors: [Theme.gold, Theme.red, Theme.green, Theme.ground, "#FF9A4D", "#FFA8D2", "#8FE3FF"]
        }
    }
    Rectangle {
        id: veil
        anchors.fill: parent
        opacity: 0
    }
}
