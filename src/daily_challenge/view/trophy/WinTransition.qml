import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

WinController {
    id: transition

    readonly property real side: Math.min(width * 0.6, height * 0.36)

    visible: false
    winObject: picture
    txtComplete: caption
    animator: player
    startRect: Qt.rect((width - side) / 2, height * 0.42 - side / 2, side, side)

    // Nothing beneath takes a tap until the picture has landed.
    PointerArea { anchors.fill: parent }
    Rectangle {
        id: veil
        anchors.fill: parent
        color: Theme.ground

        DailyLabel {
            id: caption
            x: Theme.margin
            y: transition.startRect.bottom + Theme.gapLarge
            width: parent.width - 2 * x
            pixelSize: Theme.titleSize
            weight: Font.Bold
        }
    }
    RawImage {
        id: picture
        radius: width * 0.08
    }
    AnimationPlayer {
        id: player

        SequentialAnimation {
            objectName: "Show"
            PropertyAction { target: veil; property: "opacity"; value: 1 }
            PauseAnimation { duration: 700 }
            NumberAnimation { target: veil; property: "opacity"; to: 0; duration: 250 }
        }
    }
}
