import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

CalendarDay {
    id: day

    property real side: Math.min(width, height) * 0.94

    dayDate: number
    progress: ring
    completedObject: picture
    selectedObject: disc
    completeSelection: outline
    completeAnimator: player

    ProgressRing {
        id: ring
        anchors.centerIn: parent
        width: day.side
        height: width
    }
    RoundedRect {
        id: disc
        anchors.centerIn: parent
        width: day.side * (ring.visible ? 0.76 : 0.92)
        height: width
        radius: width / 2
    }
    RichText {
        id: number
        anchors.centerIn: parent
        pixelSize: day.side * 0.39
        weight: Font.DemiBold
    }
    RoundedRect {
        id: outline
        anchors.centerIn: parent
        width: day.side * 1.08
        height: width
        radius: width * 0.24
        color: "transparent"
        borderWidth: day.side * 0.06
    }
    RawImage {
        id: picture
        anchors.centerIn: parent
        width: day.side * 0.88
        height: width
        radius: width * 0.17
    }
    AnimationPlayer {
        id: player

        SequentialAnimation {
            objectName: "Blink"
            NumberAnimation { target: picture; property: "scale"; to: 1.25; duration: 160; easing.type: Easing.OutQuad }
            NumberAnimation { target: picture; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutBack }
        }
    }
}
