import QtQuick
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

// A looping scene of a hand playing on a little board, with a sentence under it. The children of a slide are the steps
// of the scene; they move the properties below. Places are counted in cells, from the middle of the first.
SlideData {
    id: slide

    default property alias steps: scene.animations
    property alias descriptionLocale: description.key
    property alias board: board
    // What stands on the stage beside the board, and what lies on the board.
    property alias props: props.data
    property alias overlay: board.data
    property point rest: Qt.point(4, 4)

    property point finger: rest
    property bool touching
    // While it is set, the cells that the finger passes are solved.
    property bool inking
    readonly property real cell: board.width / board.picture.length
    // The middle of the first cell on the stage, were the board neither zoomed nor moved.
    readonly property point origin: Qt.point(board.x + cell / 2, board.y + cell / 2)

    signal rewound()

    buttonCaption: "how_to_next"
    width: 836
    height: parent ? parent.height : 0
    onFingerChanged: if (inking) board.Solve(Qt.rect(Math.round(finger.x), Math.round(finger.y), 1, 1))
    onInkingChanged: fingerChanged()

    data: [
        RoundedRect {
            id: stage
            width: parent.width
            height: 830
            radius: Theme.radius
            color: Theme.groundTinted

            Item {
                anchors.fill: parent
                anchors.margins: 24
                clip: true

                DemoBoard {
                    id: board
                    height: width
                }
                Item {
                    id: props
                    anchors.fill: parent
                }
            }
            Fingertip {
                x: 24 + slide.origin.x + slide.finger.x * slide.cell
                y: 24 + slide.origin.y + slide.finger.y * slide.cell
                touching: slide.touching
            }
        },
        Label {
            id: description
            anchors.top: stage.bottom
            anchors.topMargin: Theme.gapSmall
            anchors.bottom: parent.bottom
            width: parent.width
        },
        SequentialAnimation {
            running: slide.playing
            loops: Animation.Infinite

            ScriptAction {
                script: {
                    slide.inking = slide.touching = false
                    board.Reset()
                    slide.rewound()
                }
            }
            PauseAnimation { duration: 600 }
            SequentialAnimation { id: scene }
            Glide { target: slide; to: slide.rest }
            PauseAnimation { duration: 1200 }
        }
    ]
}
