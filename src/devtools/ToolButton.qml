import QtQuick
import Pelmora.Ui

// A button small enough for three to a row.
SecondaryButton {
    width: 326
    height: 120
}
