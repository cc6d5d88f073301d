import QtQuick
import Pelmora.Ui

// The card behind rows that belong together.
Card {
    width: parent.width
    shadowColor: Qt.alpha(Theme.shadow, 0.06)
}
