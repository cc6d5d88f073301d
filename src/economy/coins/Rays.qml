import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The glow behind a reward.
SvgImage {
    anchors.centerIn: parent
    width: 720
    height: width
    source: "economy/rays"
}
