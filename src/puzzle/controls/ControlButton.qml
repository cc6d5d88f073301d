import QtQuick
import Pelmora.Ui

// A round button of the control bar.
IconButton {
    width: 156
    iconSize: 72
    discColor: Theme.groundTinted
}
