import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The sky and the meadow behind the start screen.
Rectangle {
    id: scenery

    // What the meadow stands on, such as a tab bar.
    property real groundHeight

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.bluePale, Qt.alpha(Theme.blue, 0.18)) }
        GradientStop { position: 0.45; color: Theme.bluePale }
        GradientStop { position: 0.85; color: Theme.ground }
    }

    SvgImage {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: scenery.groundHeight - 2
        width: parent.width
        height: Math.max(420, width / 8)
        fillMode: SvgImage.Crop
        source: "start/meadow"
    }
}
