import QtQuick
import Pelmora.Engine
import Pelmora.Ui

MenuTutuMessage {
    id: screen

    appearAnimation: MenuScreen.PopUp
    statusBarColor: MenuScreen.DontChange
    avatarImage: avatar
    descriptionText: message
    buttonText: proceed.caption
    avaVariants: ["art/mascot_cheering", "art/mascot"]

    PopupFrame {
        spacing: Theme.gapLarge

        SvgImage {
            id: avatar
            width: parent.width
            height: 380
            source: "art/mascot"
        }
        HeadingLabel {
            id: message
            width: parent.width
            key: "popup_well_done"
            taggedText: true
            weight: Font.Medium
            lineSpacing: 1.25
        }
        PrimaryButton {
            id: proceed
            objectName: "action"
            width: parent.width
            key: "popup_continue"
            onClicked: screen.CloseMenu()
        }
    }
}
