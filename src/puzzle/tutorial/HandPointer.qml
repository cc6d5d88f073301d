import QtQuick
import Pelmora.Engine
import Pelmora.Puzzle
import Pelmora.Ui

// A hint drawn as a hand, whose fingertip is the spot pointed at.
TutorAnimator {
    image: hand

    SvgImage {
        id: hand
        x: -0.41 * width
        y: -0.06 * height
        width: Device.tablet ? 230 : 180
        height: width
        source: "icons/hand"
    }
}
