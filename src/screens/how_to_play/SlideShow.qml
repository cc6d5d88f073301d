import QtQuick
import Pelmora.Screens
import Pelmora.Ui

// The carousel of a MenuCursorTutu, with its dots and its button.
Column {
    id: show

    required property MenuCursorTutu screen
    property alias scroller: scroller
    property alias button: button

    width: Theme.popupWidth
    spacing: 36

    SnapScrollRect {
        id: scroller
        width: parent.width
        height: 1060
        clip: true
        paginator: dots
    }
    PageDots {
        id: dots
        width: parent.width
    }
    PrimaryButton {
        id: button
        objectName: "action"
        anchors.horizontalCenter: parent.horizontalCenter
        key: "how_to_next"
        onClicked: show.screen.OnClickNext()
    }
}
