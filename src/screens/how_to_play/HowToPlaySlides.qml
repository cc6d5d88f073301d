import QtQuick
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

// All the slides. The popup and the settings page each put their own frame round a SlideShow of them.
MenuCursorTutu {
    // The cursor keeps its distance from the finger, as on a track pad.
    component CursorSlide: LargeSlide {
        rest: Qt.point(4, 9)
        showsCursor: true
        cursor: Qt.point(finger.x - 2, finger.y - 3)
    }

    multicolorSlides: [
        Component {
            PaletteSlide {
                id: scene
                descriptionLocale: "how_to_multicolor_1"
                board.highlight: Qt.rect(0, 1, 5, 1)

                Touch { slide: scene; at: Qt.point(0, 1); to: Qt.point(4, 1); inks: true }
            }
        },
        Component {
            PaletteSlide {
                id: scene
                descriptionLocale: "how_to_multicolor_2"
                board.solved: ["", "rrrrr"]
                board.highlight: Qt.rect(0, 4, 5, 1)

                Touch { slide: scene; at: scene.greenToggle; onHeld: scene.color = "g" }
                Touch { slide: scene; at: Qt.point(0, 4); to: Qt.point(4, 4); inks: true }
            }
        },
        Component {
            PaletteSlide {
                id: scene
                descriptionLocale: "how_to_multicolor_3"
                board.solved: ["", "rrrrr", "", "", "ggggg"]
                board.highlight: Qt.rect(0, 0, 5, 1)

                Touch { slide: scene; at: Qt.point(0, 0); inks: true }
                Touch { slide: scene; at: Qt.point(2, 0); inks: true }
                Touch { slide: scene; at: Qt.point(4, 0); inks: true; onReleased: scene.board.Solve(scene.board.highlight) }
            }
        },
        Component {
            PaletteSlide {
                id: scene
                descriptionLocale: "how_to_multicolor_4"
                buttonCaption: "how_to_play"
                board.solved: ["r.r.r", "rrrrr", "", "", "ggggg"]
                board.highlight: Qt.rect(2, 0, 1, 5)

                Touch { slide: scene; at: Qt.point(2, 2); inks: true }
                Touch { slide: scene; at: scene.greenToggle; onHeld: scene.color = "g" }
                Touch { slide: scene; at: Qt.point(2, 3); inks: true; onReleased: scene.board.Solve(Qt.rect(0, 0, 5, 5)) }
            }
        }
    ]

    zoomSlides: [
        Component {
            LargeSlide {
                id: scene
                descriptionLocale: "how_to_zoom_1"
                rest: Qt.point(6, 6)
                zoom: 1 + (finger.x - 6) * 0.35
                // The other finger of the pinch.
                props: Fingertip {
                    x: scene.origin.x + (10 - scene.finger.x) * scene.cell
                    y: scene.origin.y + (10 - scene.finger.y) * scene.cell
                    rotation: 180
                    touching: scene.touching
                }

                Touch { slide: scene; at: scene.rest; to: Qt.point(8.3, 8.3) }
                Touch { slide: scene; at: Qt.point(8.3, 8.3); to: scene.rest }
            }
        },
        Component {
            LargeSlide {
                id: scene
                descriptionLocale: "how_to_zoom_2"
                rest: Qt.point(4, 4)
                zoom: 1.8
                pan: Qt.point(finger.x - 4, finger.y - 4)

                Touch { slide: scene; at: scene.rest; to: Qt.point(7, 7.5) }
                Touch { slide: scene; at: Qt.point(7, 7.5); to: scene.rest }
            }
        },
        Component {
            LargeSlide {
                id: scene
                descriptionLocale: "how_to_zoom_3"
                buttonCaption: "how_to_got_it"
                zoom: 1.8
                cursor: Qt.point(5 + (finger.x - 5) / zoom, 5 + (finger.y - 5) / zoom)
                showsCursor: touching

                Touch { slide: scene; at: Qt.point(5, 5); onReleased: scene.board.Solve(Qt.rect(5, 5, 1, 1)) }
                Touch { slide: scene; at: Qt.point(1.4, 6.8); to: Qt.point(8.6, 6.8); hold: 700; onHeld: scene.beginLine(); onReleased: scene.endLine() }
            }
        }
    ]

    slides: [
        Component {
            CursorSlide {
                id: scene
                descriptionLocale: "how_to_cursor_1"

                Touch { slide: scene; at: scene.rest; to: Qt.point(8, 7) }
                Touch { slide: scene; at: Qt.point(8, 7); to: scene.rest }
            }
        },
        Component {
            CursorSlide {
                id: scene
                descriptionLocale: "how_to_cursor_2"

                Touch { slide: scene; at: scene.rest; onReleased: scene.board.Solve(Qt.rect(2, 6, 1, 1)) }
            }
        },
        Component {
            CursorSlide {
                id: scene
                descriptionLocale: "how_to_cursor_3"

                Touch { slide: scene; at: scene.rest; to: Qt.point(9, 9); hold: 700; onHeld: scene.beginLine(); onReleased: scene.endLine() }
            }
        },
        Component {
            CursorSlide {
                id: scene
                descriptionLocale: "how_to_cursor_4"
                buttonCaption: "how_to_got_it"
                cursor: Qt.point(2, 6)
                onRewound: showsCursor = true
                props: Card {
                    x: scene.origin.x + 9.4 * scene.cell - width / 2
                    y: scene.origin.y + 0.6 * scene.cell - height / 2
                    width: 130
                    height: width
                    radius: width / 2
                    color: scene.showsCursor ? Theme.blue : Theme.ground
                    borderColor: Theme.blue
                    borderWidth: 5

                    Icon {
                        anchors.centerIn: parent
                        source: "icons/cursor"
                        color: scene.showsCursor ? Theme.inkInverse : Theme.blue
                    }
                }

                Touch { slide: scene; at: Qt.point(9.4, 0.6); onHeld: scene.showsCursor = false }
                Touch { slide: scene; at: Qt.point(9.4, 0.6); onHeld: scene.showsCursor = true }
            }
        }
    ]
}
