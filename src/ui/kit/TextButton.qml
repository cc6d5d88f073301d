import QtQuick
import Pelmora.Ui

// A button that is only its caption, for backing out.
PrimaryButton {
    height: 132
    pixelSize: Theme.bodySize
    contentColor: Theme.blueDark
    bodyColor: "transparent"
}
