import QtQuick
import Pelmora.Engine
import Pelmora.Puzzle
import Pelmora.Screens
import Pelmora.Ui

MenuGame {
    id: screen

    readonly property real controlScale: Device.tablet && !Device.landscape ? 1.5 : 1

    gameController: game
    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    dontAddSoundsForEveryButton: true

    Page {
        titleKey: "tutor_caption"
        topBar.title.visible: !game.showsHearts
        topBar.backButton.visible: false
        controls: TextButton {
            objectName: "skip"
            width: 280
            // Too small for a side button.
            subButton: null
            labelInset: Theme.gapSmall
            key: "tutor_skip"
            visible: game.canSkip
            onClicked: { screen.PlayButtonSound(); game.SkipTutorial() }
        }

        CaptionLabel {
            id: stepLabel
            // Where the back button would be.
            x: Device.rightToLeft ? parent.width - width - Theme.margin : Theme.margin
            y: -height
            pixelSize: Theme.captionSize * Theme.enlargement
            height: Theme.topBarHeight
        }
        HeartsRow {
            id: hearts
            anchors.horizontalCenter: parent.horizontalCenter
            y: -(Theme.topBarHeight + height) / 2
            height: 84
            visible: game.showsHearts
        }
        ScriptedTutorial {
            id: game

            anchors.fill: parent
            grid: field.grid
            board: field
            advice: panel
            toClear: pointers
            modeSwitch: tools
            hintButton: bulb
            lives.heartsRow: hearts

            AdvicePanel {
                id: panel
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gapSmall
                width: Math.min(parent.width - 2 * Theme.margin, 1900)
                height: Device.landscape ? 340 : 400
                textScale: Theme.tabletZoom
                stepName: stepLabel
                button: next
            }
            Item {
                id: fieldArea
                anchors { top: panel.bottom; bottom: controls.top; left: parent.left; right: parent.right }
                anchors.margins: Theme.margin

                TutorialBoard {
                    id: field
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: (parent.height - width) / 2
                    width: Math.min(parent.width, parent.height, 1400)
                    height: width + Theme.gap
                    highlightTemplate: AnchoredItem {
                        RoundedRect {
                            objectName: "highlight"
                            anchors.fill: parent
                            radius: 10
                            color: Qt.alpha(Theme.blue, 0.16)
                            borderColor: Theme.blue
                            borderWidth: 9
                        }
                    }
                }
                SvgImage {
                    anchors.centerIn: parent
                    width: field.width * 0.7
                    height: width
                    visible: !field.visible
                    source: "art/logo"
                }
            }
            Item {
                id: controls
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Device.landscape ? 100 : 190
                anchors.horizontalCenter: parent.horizontalCenter
                height: tools.height * screen.controlScale

                Row {
                    anchors.centerIn: parent
                    scale: screen.controlScale
                    spacing: Theme.gap
                    visible: !next.visible

                    ModeSwitch {
                        id: tools
                        game: screen.gameController
                    }
                    HintButton {
                        id: bulb
                        anchors.verticalCenter: parent.verticalCenter
                        hints: game.hints
                        onClicked: game.OnClickHints()
                    }
                }
                PrimaryButton {
                    id: next
                    objectName: "action"
                    anchors.centerIn: parent
                    scale: Math.min(screen.controlScale, 1.25)
                    onClicked: { screen.PlayButtonSound(); game.OnClickNext() }
                }
            }
            HeadingLabel {
                anchors { top: controls.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
                key: "tutor_tap_to_continue"
                color: Theme.blueDark
                visible: game.awaitsTap
            }
            Item {
                id: pointers
                anchors.fill: parent
            }
        }
    }
}
