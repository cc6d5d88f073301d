import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Ui

// The blue button, captioned out of the calendar's own language files.
PrimaryButton {
    id: button

    property alias label: label

    DailyLabel {
        id: label
        anchors.centerIn: parent
        width: parent.width - button.labelInset
        height: parent.height * 0.8
        color: button.contentColor
        pixelSize: Theme.headingSize
        weight: Font.DemiBold
    }
}
