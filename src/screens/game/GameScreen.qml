import QtQuick
import Pelmora.Economy
import Pelmora.Puzzle
import Pelmora.Screens
import Pelmora.Ui

MenuGame {
    id: screen

    // A tablet's units are small, so its controls are enlarged.
    readonly property real controlScale: !Device.tablet ? 1 : Device.landscape ? 1.15 : 1.4
    // In landscape the hearts and the controls stand beside the board, which gets the whole height.
    readonly property real sideWidth: Device.landscape ? 1120 : 0
    readonly property real boardGap: Device.tablet ? Theme.gap : Theme.gapSmall

    gameController: game
    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    dontAddSoundsForEveryButton: true

    Page {
        id: page

        topBar.onBackClicked: screen.PlayButtonSound()
        controls: [
            IconButton {
                objectName: "cursor"
                visible: game.input.cursorOffered
                icon: "icons/cursor"
                color: game.input.cursorActivated ? Theme.inkInverse : Theme.blue
                discColor: game.input.cursorActivated ? Theme.blue : "transparent"
                onClicked: game.input.ToggleCursor()
            },
            IconButton {
                objectName: "menu"
                visible: !game.input.cursorOffered // three buttons would crowd out the title
                icon: "icons/help"
                onPressedChanged: if (pressed) screen.PlayButtonSound()
                onClicked: screen.OpenMenu("Settings Menu")
            },
            IconButton {
                objectName: "settings"
                icon: "icons/settings"
                onPressedChanged: if (pressed) screen.PlayButtonSound()
                onClicked: screen.OpenMenu("Settings")
            }
        ]

        BannerSimulator {
            id: bannerArea
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
        }
        GameController {
            id: game

            anchors.fill: parent
            anchors.bottomMargin: bannerArea.height + Theme.gapSmall
            grid: board
            caption: page.topBar.title
            controls: sliding
            lives.heartsRow: hearts
            lives.bonusHearts: bonus
            hints.coinsCounter: coins
            classic.overflowIndicator: counter

            Item {
                id: status

                // Makes room for the coins.
                property real sidestep: game.hints.showsCoins ? -coins.width * coins.scale / 2 : 0

                Behavior on sidestep { NumberAnimation { duration: 300; easing.type: Easing.InOutSine } }

                anchors.right: parent.right
                // It keeps near the board when there is height to spare.
                y: Device.landscape ? controlsPlace.y - height - 2 * Theme.gapLarge : board.contentRect.y * 0.6
                width: controlsPlace.width
                height: 120 * screen.controlScale

                Row {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: status.sidestep
                    scale: screen.controlScale
                    spacing: Theme.gapSmall
                    visible: !game.classic.active

                    HeartsRow {
                        id: hearts
                        height: bonus.height
                    }
                    Item {
                        width: bonus.visible ? bonus.width : 0
                        height: bonus.height

                        BonusHearts { id: bonus }
                    }
                }
                ClassicCounter {
                    id: counter
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: status.sidestep
                    scale: screen.controlScale
                    game: screen.gameController
                }
                CoinsPill {
                    id: coins
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gapSmall
                    anchors.verticalCenter: parent.verticalCenter
                    scale: screen.controlScale
                    transformOrigin: Item.Right
                    isAutoUpdate: true
                    startsHidden: true
                }
            }
            CrossGrid {
                id: board
                anchors.fill: parent
                anchors.margins: Device.tablet ? Theme.gapLarge : 18
                anchors.rightMargin: Device.landscape ? screen.sideWidth : anchors.margins
                anchors.topMargin: Device.landscape ? 0 : status.height + Theme.gapSmall
                anchors.bottomMargin: Device.landscape ? 0 : controlsPlace.height + screen.boardGap
                largestFont: Device.tablet ? 92 : 58

                PenCounter { game: screen.gameController }
            }
            Item {
                id: controlsPlace
                anchors.right: parent.right
                y: (parent.height - height) * (Device.landscape ? 0.62 : 1)
                width: Device.landscape ? screen.sideWidth : parent.width
                height: bar.height * bar.scale

                Item {
                    id: sliding
                    width: parent.width
                    height: parent.height

                    ControlBar {
                        id: bar
                        anchors.centerIn: parent
                        game: screen.gameController
                        inOneRow: Device.tablet && !Device.landscape
                        scale: Math.min(screen.controlScale, (parent.width - 2 * (Device.tablet ? Theme.gapLarge : Theme.gapSmall)) / width)
                    }
                }
            }
        }
    }
}
