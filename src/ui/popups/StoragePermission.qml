import QtQuick
import Pelmora.Engine
import Pelmora.Ui

AndroidStoragePermission {
    id: screen

    appearAnimation: MenuScreen.PopUp
    dontTrackParamFrom: true
    statusBarColor: MenuScreen.DontChange
    title: heading
    body: explanation
    buttonsHolder: choices
    buttonBackgrounds: ["transparent", Theme.bluePale]
    dontShowAgainToggle: dontShowAsToggle ? dontAsk.toggle : null
    dontShowAgainText: dontAsk.text
    originalButton: FlatButton { objectName: "action" }

    PopupFrame {
        bottomPadding: Theme.gap

        Icon {
            width: parent.width
            height: 160
            source: "icons/shield"
        }
        TitleLabel {
            id: heading
            width: parent.width
            key: "storage_permission_title"
        }
        Label {
            id: explanation
            width: parent.width
            color: Theme.inkSoft
        }
        OptionRow {
            id: dontAsk
            visible: screen.dontShowAsToggle
        }
        Column {
            id: choices
            width: parent.width
        }
    }
}
