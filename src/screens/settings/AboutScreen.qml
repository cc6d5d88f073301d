import QtQuick
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

GdprScreen {
    id: screen

    readonly property int homePage: 2

    component Link: OptionRow {
        objectName: "option"
        showsLink: true
        showsDivider: !Positioner.isLastItem
    }
    component Links: OptionGroup {
        default property alias rows: column.data

        height: column.height

        Column {
            id: column
            width: parent.width
        }
    }

    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    version: versionLabel

    Page {
        titleKey: "settings_about"
        color: Theme.groundTinted
        controls: IconButton {
            objectName: "close"
            icon: "icons/close"
            onClicked: screen.CloseSettings()
        }

        ScrollList {
            anchors.fill: parent

            Column {
                width: parent.width
                spacing: 12
                bottomPadding: Theme.gapSmall

                SvgImage {
                    width: parent.width
                    height: 300
                    source: "art/app_icon"
                }
                Item { width: 1; height: 12 }
                TitleLabel {
                    width: parent.width
                    key: "app_name_multicolor"
                }
                CaptionLabel {
                    id: versionLabel
                    width: parent.width
                }
            }
            Links {
                Link { iconSource: "icons/star_outline"; key: "gdpr_rate_us"; onClicked: screen.OnClickRateUs() }
                Link { iconSource: "icons/globe"; key: "gdpr_website"; onClicked: screen.OpenPage(screen.homePage) }
            }
            Links {
                Link { iconSource: "icons/document"; key: "settings_terms"; onClicked: screen.OpenTermsOfService() }
                Link { iconSource: "icons/shield"; key: "settings_privacy"; onClicked: screen.OpenPrivacyPolicy() }
                Link { iconSource: "icons/lock_outline"; key: "gdpr_privacy_settings"; onClicked: screen.OpenPrivacySettings() }
            }
        }
    }
}
