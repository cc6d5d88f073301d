import QtQuick
import Pelmora.Ui

// The white button beside a primary one.
PrimaryButton {
    contentColor: Theme.blueDark
    bodyColor: Theme.ground
}
