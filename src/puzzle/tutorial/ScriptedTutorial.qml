pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Puzzle
import Pelmora.Ui

// The tutorial's script. It builds a board row by row, a rule at a time, and ends with a picture to solve unaided.
// In a board string ':' is a square to fill, '*' a filled one, '.' an empty one and 'x' a crossed one.
GameTutorial {
    id: tutorial

    readonly property string next: tutorial.Translate("popup_continue")

    // It stands in a square of the last row.
    component QuestionMark: TitleLabel {
        property int column

        x: column * width
        y: parent.height - height
        width: parent.width / 5
        height: width
        text: "?"
        color: Theme.blue
        pixelSize: Theme.displaySize
    }

    levelsData: [
        TutorialLevel {
            TutorialStep {
                name: "1/16"
                icon: "art/mascot"
                title: tutorial.Translate("tutor_title_welcome")
                text: "tutor_welcome"
                hideButton: tutorial.next
                gridSize: "-1x-1"
                mode: TutorialStep.ClickNext
            }
            TutorialStep {
                name: "2/16"
                title: tutorial.Translate("tutor_title_numbers")
                text: "tutor_number"
                blockModeSwitchers: true
                gridSize: "5x1"
                gridState: ":::::"
                mode: TutorialStep.Wait2Sec
                onCustomActionOnLoad: {
                    tutorial.AddTemplateToField(pulseRow)
                    tutorial.AddTemplateToField(howToDraw)
                }
            }
            TutorialStep {
                name: "3/16"
                title: tutorial.Translate("tutor_title_your_turn")
                text: "tutor_tap"
                blockModeSwitchers: true
                gridSize: "5x1"
                gridState: ":::::"
                highlights: [Qt.rect(0, 0, 1, 1)]
                mode: TutorialStep.FillHighlights
                onCustomActionOnLoad: tutorial.AddTemplateToField(touchFirst)
            }
            TutorialStep {
                name: "4/16"
                title: tutorial.Translate("tutor_title_your_turn")
                text: "tutor_drag"
                blockModeSwitchers: true
                gridSize: "5x1"
                gridState: ":::::"
                highlights: [Qt.rect(0, 0, 5, 1)]
                mode: TutorialStep.FillHighlights
                onCustomActionOnLoad: tutorial.AddTemplateToField(fillRow)
            }
            TutorialStep {
                name: "5/16"
                title: tutorial.Translate("tutor_title_gaps")
                text: "tutor_gaps"
                blockModeSwitchers: true
                gridSize: "5x2"
                gridState: "*****/:.:.:"
                highlights: [Qt.rect(0, 1, 1, 1), Qt.rect(2, 1, 1, 1), Qt.rect(4, 1, 1, 1)]
                mode: TutorialStep.FillHighlights
                onCustomActionOnLoad: tutorial.AddTemplateToField(atFirstHighlight)
            }
            TutorialStep {
                name: "6/16"
                title: tutorial.Translate("tutor_title_crosses")
                text: "tutor_choose_cross"
                gridSize: "5x2"
                gridState: "*****/*.*.*"
                mode: TutorialStep.SelectCrossMode
                onCustomActionOnLoad: tutorial.AddTemplateToField(turnCross)
            }
            TutorialStep {
                name: "7/16"
                title: tutorial.Translate("tutor_title_crosses")
                text: "tutor_cross"
                blockModeSwitchers: true
                gridSize: "5x2"
                gridState: "*****/*.*.*"
                highlights: [Qt.rect(3, 1, 1, 1)]
                mode: TutorialStep.ClickCross
                onCustomActionOnLoad: {
                    tutorial.TakeUpCross()
                    tutorial.AddTemplateToField(atFirstHighlight)
                }

                GridModificator { area: "1,1,1x1"; action: GridModificator.SetCrossed }
            }
            TutorialStep {
                name: "8/16"
                icon: "art/mascot_cheering"
                title: tutorial.Translate("tutor_title_crosses")
                text: "tutor_choose_square"
                gridSize: "5x2"
                gridState: "*****/*x*x*"
                mode: TutorialStep.SelectDotMode
                onCustomActionOnLoad: tutorial.AddTemplateToField(turnDot)
            }
            TutorialStep {
                name: "9/16"
                icon: "art/mascot"
                title: tutorial.Translate("tutor_title_your_turn")
                text: "tutor_two_runs"
                blockModeSwitchers: true
                gridSize: "5x3"
                gridState: "*****/*x*x*/::.::"
                highlights: [Qt.rect(100, 2, 2, 1), Qt.rect(103, 2, 2, 1)]
                mode: TutorialStep.FillHighlights
            }
            TutorialStep {
                name: "10/16"
                icon: "art/mascot_thinking"
                title: tutorial.Translate("tutor_title_no_guessing")
                text: "tutor_no_guessing"
                hideButton: tutorial.next
                gridSize: "5x4"
                gridState: "*****/*x*x*/**x**/.:::."
                mode: TutorialStep.ClickNext
                onCustomActionOnLoad: tutorial.AddTemplateToField(questions)
            }
            TutorialStep {
                name: "11/16"
                icon: "art/mascot"
                title: tutorial.Translate("tutor_title_columns")
                text: "tutor_columns"
                gridSize: "5x5"
                gridState: "*****/*x*x*/**x**/.:::./.:.:."
                highlights: [Qt.rect(0, 3, 1, 2), Qt.rect(4, 3, 1, 2)]
                mode: TutorialStep.FillHighlights
                onCustomActionOnLoad: {
                    tutorial.AddTemplateToField(showColumns)
                    tutorial.AddTemplateToField(turnCross)
                }
            }
            TutorialStep {
                name: "12/16"
                title: tutorial.Translate("tutor_title_columns")
                text: "tutor_one_place"
                blockModeSwitchers: true
                gridSize: "5x5"
                gridState: "*****/*x*x*/**x**/x:::x/x:.:x"
                highlights: [Qt.rect(1, 3, 3, 1)]
                mode: TutorialStep.FillHighlights
            }
            TutorialStep {
                name: "13/16"
                icon: "art/mascot_thinking"
                title: tutorial.Translate("tutor_title_hints")
                text: "tutor_hint_button"
                showHints: true
                blockModeSwitchers: true
                gridSize: "5x5"
                gridState: "*****/*x*x*/**x**/x***x/x:.:x"
                mode: TutorialStep.ClickHints
                onCustomActionOnLoad: tutorial.AddTemplateToField(atHintButton)
            }
            TutorialStep {
                name: "14/16"
                icon: "art/mascot"
                title: tutorial.Translate("tutor_title_hints")
                text: "tutor_use_hint"
                showHints: true
                gridSize: "5x5"
                gridState: "*****/*x*x*/**x**/x***x/x:.:x"
                highlights: [Qt.rect(1, 4, 3, 1)]
                mode: TutorialStep.FillHighlights
                onCustomActionOnLoad: tutorial.TakeUpHint()
            }
            TutorialStep {
                name: "15/16"
                title: tutorial.Translate("tutor_title_hearts")
                text: "tutor_hearts"
                hideButton: tutorial.next
                showHearts: true
                gridSize: "5x5"
                gridState: "*****/*x*x*/**x**/x***x/x*x*x"
                mode: TutorialStep.ClickNext
                onCustomActionOnLoad: tutorial.AddTemplateToField(tapAnywhere)

                GridModificator { area: "3,4,1x1"; action: GridModificator.SetRed }
            }
            TutorialStep {
                name: "16/16"
                icon: "art/mascot_cheering"
                title: tutorial.Translate("tutor_title_your_turn")
                text: "tutor_first_picture"
                showHearts: true
                showHints: true
                pictureToLoadNum: 0
                mode: TutorialStep.FinishPicture
            }
        },
        // For a player who comes back to this screen from the first picture's win.
        TutorialLevel {
            TutorialStep {
                icon: "art/mascot"
                title: tutorial.Translate("tutor_title_your_turn")
                text: "tutor_second_picture"
                showHearts: true
                showHints: true
                pictureToLoadNum: 1
                mode: TutorialStep.FinishPicture
            }
        }
    ]

    Component { id: pulseRow; TutorAnimator { animationMode: TutorAnimator.PulseRow; duration: 1.4 } }
    Component { id: howToDraw; HandPointer { animationMode: TutorAnimator.HowToDraw; duration: 2.6; delay: 0.4 } }
    Component { id: touchFirst; HandPointer { animationMode: TutorAnimator.TouchFirst } }
    Component { id: fillRow; HandPointer { animationMode: TutorAnimator.FillRow; duration: 1.2 } }
    Component { id: turnCross; HandPointer { animationMode: TutorAnimator.TurnCross } }
    Component { id: turnDot; HandPointer { animationMode: TutorAnimator.TurnDot } }
    Component { id: atFirstHighlight; HandPointer { animationMode: TutorAnimator.ArrowToAppear; duration: 0.4 } }
    Component {
        id: showColumns
        TutorAnimator { animationMode: TutorAnimator.ShowColumns; duration: 0.5; lockUntilFinished: true }
    }
    Component {
        id: atHintButton
        HandPointer { parent: tutorial.hintButton; x: parent ? parent.width * 0.6 : 0; y: x }
    }
    Component {
        id: questions

        TutorAnimator {
            animationMode: TutorAnimator.Questions
            duration: 1.6
            path: [first, second, third]
            parent: tutorial.board.highlightArea
            anchors.fill: parent

            QuestionMark { id: first; column: 0 }
            QuestionMark { id: second; column: 1 }
            QuestionMark { id: third; column: 2 }
        }
    }
    Component {
        id: tapAnywhere

        TutorAnimator {
            id: catcher

            animationMode: TutorAnimator.ExpandToAdvice
            anchors.fill: parent

            MouseArea {
                anchors.fill: parent
                onClicked: catcher.ClickToGoNextStep()
            }
        }
    }
}
