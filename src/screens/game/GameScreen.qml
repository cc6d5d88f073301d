import QtQuick
import Pelmora.Economy
import Pelmora.Puzzle
import Pelmora.Screens
import Pelmora.Ui

MenuGame {
    id: screen

    // A tablet's units are small, so its controls are enlarged.
    readonly property real controlScale: !Device.tablet ? 1 : Device.landscape ? 1.2 : 1.5

    gameController: game
    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    dontAddSoundsForEveryButton: true

    Page {
        id: page

        topBar.onBackClicked: screen.PlayButtonSound()
        topBar.controls: [
            IconButton {
                objectName: "cursor"
                visible: game.input.cursorOffered
                icon: "icons/cursor"
                color: game.input.cursorActivated ? Theme.inkInverse : Theme.blue
                discColor: game.input.cursorActivated ? Theme.blue : "transparent"
                onClicked: game.input.ToggleCursor()
            },
            IconButton {
                objectName: "settings"
                icon: "icons/settings"
                onPressedChanged: if (pressed) screen.PlayButtonSound()
                onClicked: screen.OpenMenu("Settings")
            }
        ]

        GameController {
            id: game

            anchors.fill: parent
            anchors.bottomMargin: screen.bannerHeight + Theme.gapSmall
            grid: board
            caption: page.topBar.title
            controls: sliding
            lives.heartsRow: hearts
            lives.bonusHearts: bonus
            hints.coinsCounter: coins
            classic.overflowIndicator: counter

            Item {
                id: status
                // It keeps near the board when there is height to spare.
                y: board.contentRect.y * 0.6
                width: parent.width
                height: 120 * screen.controlScale

                Row {
                    anchors.centerIn: parent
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
                anchors.topMargin: status.height + Theme.gapSmall
                anchors.bottomMargin: controlsPlace.height + Theme.gapSmall
                largestFont: Device.tablet ? 92 : 58

                PenCounter { game: screen.gameController }
            }
            Item {
                id: controlsPlace
                anchors.bottom: parent.bottom
                width: parent.width
                height: bar.height * bar.scale

                Item {
                    id: sliding
                    width: parent.width
                    height: parent.height

                    ControlBar {
                        id: bar
                        anchors.centerIn: parent
                        game: screen.gameController
                        inOneRow: Device.tablet
                        scale: Math.min(screen.controlScale, (parent.width - Theme.gap) / width)
                    }
                }
            }
        }
    }
}
