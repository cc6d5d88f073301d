import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The frame of a rate screen: its texts, any children under them, and the two answers.
PopupFrame {
    id: frame

    default property alias extras: holder.data
    readonly property BaseRateScreen rateScreen: frame.screen as BaseRateScreen

    signal accepted
    signal declined

    bottomPadding: Theme.gap

    SvgImage {
        width: parent.width
        height: 380
        source: "economy/rate"
    }
    TitleLabel {
        width: parent.width
        maximumLineCount: 4
        text: frame.rateScreen.title
    }
    Label {
        width: parent.width
        maximumLineCount: 8
        visible: text !== ""
        text: frame.rateScreen.message
        color: Theme.inkSoft
    }
    Column {
        id: holder
        width: parent.width
    }
    Column {
        width: parent.width
        topPadding: Theme.gapSmall
        spacing: Theme.gapSmall

        PrimaryButton {
            objectName: "action"
            width: parent.width
            text: frame.rateScreen.okText
            onClicked: frame.accepted()
        }
        TextButton {
            objectName: "cancel"
            width: parent.width
            text: frame.rateScreen.cancelText
            onClicked: frame.declined()
        }
    }
}
