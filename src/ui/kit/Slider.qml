import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A track with a knob; SliderExt::Configure binds it to its number.
SliderExt {
    id: slider

    readonly property real reach: width * (value - minValue) / (maxValue - minValue)

    width: Theme.buttonWidth
    height: 96

    RoundedRect {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 18
        radius: height / 2
        color: Theme.grey

        RoundedRect {
            width: slider.reach
            height: parent.height
            radius: parent.radius
            color: Theme.blue
        }
    }
    Card {
        x: slider.reach - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: width
        radius: width / 2
        borderColor: Theme.blue
        borderWidth: 6
    }
}
