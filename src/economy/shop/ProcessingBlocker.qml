import QtQuick
import Pelmora.Ui

// A veil with a spinner, which takes every tap while an offer is being processed.
Rectangle {
    id: veil
    anchors.fill: parent
    color: Qt.alpha(Theme.ground, 0.7)

    MouseArea { anchors.fill: parent }
    Icon {
        anchors.centerIn: parent
        width: 160
        source: "icons/spinner"

        RotationAnimation on rotation { running: veil.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
