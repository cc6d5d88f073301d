import QtQuick
import Pelmora.Screens

// A step of a slide: the finger goes to a place, comes down, is held there, is dragged on, and lifts. Without `to` it
// is a tap.
SequentialAnimation {
    id: touch

    required property Item slide
    required property point at
    property point to: at
    property int hold: 160
    property bool inks

    signal held()
    signal released()

    Glide { target: touch.slide; to: touch.at }
    ScriptAction { script: touch.slide.touching = true }
    PauseAnimation { duration: touch.hold }
    ScriptAction { script: { touch.slide.inking = touch.inks; touch.held() } }
    Glide { target: touch.slide; to: touch.to; duration: touch.to === touch.at ? 60 : 1100 }
    ScriptAction { script: { touch.slide.inking = touch.slide.touching = false; touch.released() } }
    PauseAnimation { duration: 250 }
}
