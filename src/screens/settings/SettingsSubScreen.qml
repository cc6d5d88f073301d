import QtQuick
import Pelmora.Screens
import Pelmora.Ui

MenuSettingsSub {
    id: screen

    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    settingToggle: MenuButtonToggle { id: choice }
    oneLineOption: oneLine

    Page {
        titleKey: screen.keys[0] ?? ""
        color: Theme.groundTinted

        ScrollList {
            anchors.fill: parent

            ChoiceCard {
                icon: screen.asButtons ? "icons/play" : "icons/heart_outline"
                key: screen.keys[1] ?? ""
                descriptionKey: screen.keys[2] ?? ""
                isLink: screen.asButtons
                chosen: choice.showsOff
                onClicked: choice.SetToggle(false)
            }
            ChoiceCard {
                icon: screen.asButtons ? "icons/book" : "icons/pencil"
                key: screen.keys[3] ?? ""
                descriptionKey: screen.keys[4] ?? ""
                isLink: screen.asButtons
                chosen: choice.showsOn
                onClicked: choice.SetToggle(true)
            }
            OptionGroup {
                height: oneLine.height
                visible: screen.offersOneLine

                OptionRow {
                    id: oneLine
                    iconSource: "icons/levels"
                    key: "settings_allow_difficulties"
                    showsSwitch: true
                    showsDivider: false
                }
            }
        }
    }
}
