import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The frame of a rate screen: its texts, any children under them, and the two answers.
PopupFrame {
    id: frame

    default property alias extras: holder.data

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
        text: frame.screen.title
    }
    Label {
        width: parent.width
        maximumLineCount: 8
        visible: text !== ""
        text: frame.screen.message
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
            text: frame.screen.okText
            onClicked: frame.accepted()
        }
        TextButton {
            objectName: "cancel"
            width: parent.width
            text: frame.screen.cancelText
            onClicked: frame.declined()
        }
    }
}
