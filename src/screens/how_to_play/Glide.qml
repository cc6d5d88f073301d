import QtQuick

// A step of a slide, its `target`: the finger moves `to` a place.
PropertyAnimation {
    property: "finger"
    duration: 550
    easing.type: Easing.InOutQuad
}
