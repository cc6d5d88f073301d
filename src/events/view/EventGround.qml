import QtQuick
import Pelmora.Events

// An event's gradient and landscape, behind everything else in its parent.
ImageGradient {
    anchors.fill: parent
}
