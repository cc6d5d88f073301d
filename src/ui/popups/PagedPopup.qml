pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Ui

MenuCustomPopup {
    id: screen

    appearAnimation: MenuScreen.PopUp
    dontTrackParamFrom: true
    statusBarColor: MenuScreen.DontChange
    scroller: carousel
    title: heading
    actionButton: buttons.action
    cancelButton: buttons.cancel

    originalPage: CustomPopupPage {
        id: page

        readonly property real textHeight: text.text ? text.implicitHeight + (mainObject ? Theme.gap : 0) : 0

        objectPlacement: placement
        description: text
        width: carousel.width - 2 * frame.padding
        height: carousel.height
        implicitHeight: (mainObject ? mainObject.implicitHeight : 0) + textHeight

        Item {
            id: placement
            width: parent.width
            height: parent.height - page.textHeight
        }
        Label {
            id: text
            anchors.bottom: parent.bottom
            width: parent.width
            color: Theme.inkSoft
        }
    }

    PopupFrame {
        id: frame
        bottomPadding: buttons.cancel.visible && buttons.action.visible ? Theme.gap : padding

        TitleLabel {
            id: heading
            width: parent.width
        }
        SnapScrollRect {
            id: carousel
            x: -frame.padding
            width: frame.card.width
            paginator: dots
        }
        PageDots {
            id: dots
            width: parent.width
        }
        ButtonPair {
            id: buttons
            action.onClicked: screen.OnButtonClick()
            cancel.onClicked: screen.OnCancelButtonClick()
        }
    }
}
