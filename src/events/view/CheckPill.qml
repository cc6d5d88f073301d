import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// Says that something is done.
Pill {
    property alias key: label.key

    SvgImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: width
        source: "icons/check_badge"
    }
    PillLabel { id: label }
}
