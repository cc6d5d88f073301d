import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The button that takes an offer. The game takes no payments, so every price is the same.
PrimaryButton {
    objectName: "buy"
    key: "bank_price_free"
    // A price has no side button, and a short tag needs all its width but the round ends.
    subButton: null
    labelInset: 0.6 * height
}
