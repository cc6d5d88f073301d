import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A white card that floats a little above the ground.
RoundedRect {
    color: Theme.ground
    radius: Theme.radius
    shadowColor: Theme.shadow
    shadowBlur: 36
    shadowOffset: 10
}
