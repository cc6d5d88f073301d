import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The frame of a MenuPoPup, with all its parts wired: drawing, caption, any children, text and the two buttons.
// A part that is given nothing takes no room.
PopupFrame {
    id: frame

    default property alias extras: holder.data
    property alias icon: picture.source
    property alias captionKey: caption.key
    property alias textKey: description.key
    property alias actionKey: buttons.actionKey
    property alias cancelKey: buttons.cancelKey
    readonly property MenuPoPup popup: screen as MenuPoPup

    bottomPadding: buttons.cancel.visible && buttons.action.visible ? Theme.gap : padding

    Binding { target: frame.popup; property: "icon"; value: picture }
    Binding { target: frame.popup; property: "textOnIcon"; value: onPicture }
    Binding { target: frame.popup; property: "caption"; value: caption }
    Binding { target: frame.popup; property: "contentHolder"; value: holder }
    Binding { target: frame.popup; property: "description"; value: description }
    Binding { target: frame.popup; property: "buttonAction"; value: buttons.action }
    Binding { target: frame.popup; property: "buttonCancel"; value: buttons.cancel }

    SvgImage {
        id: picture
        width: parent.width
        height: 340
        visible: source !== ""

        TitleLabel {
            id: onPicture
            anchors.centerIn: parent
            color: Theme.inkInverse
            pixelSize: Theme.displaySize
        }
    }
    TitleLabel {
        id: caption
        width: parent.width
    }
    Column {
        id: holder
        width: parent.width
        spacing: Theme.gapSmall
    }
    Label {
        id: description
        width: parent.width
        color: Theme.inkSoft
    }
    ButtonPair {
        id: buttons
        action.visible: actionKey !== "" || action.text !== ""
        cancel.visible: cancelKey !== "" || cancel.text !== ""
        action.onClicked: frame.popup.OnActionButtonPressed()
        cancel.onClicked: frame.popup.OnCancelButtonPressed()
    }
}
