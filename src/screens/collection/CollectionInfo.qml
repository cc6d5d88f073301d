import QtQuick
import Pelmora.Engine
import Pelmora.Ui

MenuScreen {
    id: screen

    appearAnimation: MenuScreen.PopUp

    PopupFrame {
        SvgImage { width: parent.width; height: 420; source: "start/gallery" }
        TitleLabel { width: parent.width; key: "mc_title" }
        Label { width: parent.width; key: "mc_info_text"; color: Theme.inkSoft }
        PrimaryButton {
            objectName: "action"
            width: parent.width
            key: "popup_ok"
            onClicked: screen.CloseMenu()
        }
    }
}
