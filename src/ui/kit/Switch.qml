import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// An on/off switch; MenuButtonToggle::Configure binds it to its setting.
MenuButtonToggle {
    id: toggle

    width: 156
    height: 96
    onClicked: toggle.OnToggle()

    RoundedRect {
        anchors.fill: parent
        radius: height / 2
        color: toggle.on ? Theme.blue : Theme.grey
    }
    Card {
        x: toggle.on ? parent.width - width - y : y
        y: 8
        width: height
        height: parent.height - 2 * y
        radius: height / 2
        shadowBlur: 10
        shadowOffset: 3

        Behavior on x { NumberAnimation { duration: Theme.quick } }
    }
}
