import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

MenuMain {
    id: screen

    disableElementUnderIt: true
    allowPopupInterruption: true
    buttonsSet: buttons
    tabBar: tabs
    tabBarHolder: holder
    mcTooltip: tooltip
    bannerSystem: banners
    coinsCounter: coins
    happyCounter: happyHours

    ScreenFrame {
        background: StartScenery {
            anchors.fill: parent
            groundHeight: tabs.height
        }

        // The logo above the banners and the buttons; in landscape, beside them.
        Item {
            id: stage
            anchors.fill: parent
            anchors.topMargin: Theme.topBarHeight
            anchors.bottomMargin: tabs.height

            SvgImage {
                x: Device.landscape ? Theme.gapLarge : 0
                // Standing, it makes room under the happy hours tab, which would cover its corner.
                y: Device.landscape ? -Theme.topBarHeight
                   : happyHours.showing ? happyHours.y + happyHours.height - stage.y : -Theme.gapSmall
                width: Device.landscape ? menu.x - x : parent.width
                height: parent.height - (Device.landscape ? 0 : menu.height * menu.scale) - y
                source: "start/hero"

                Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutSine } }

                SvgImage {
                    anchors.centerIn: parent
                    height: Math.min(parent.height, parent.width * 680 / 1125) * 0.69
                    width: height * 1.26
                    source: "art/logo"
                }
            }
            Column {
                id: menu
                x: Device.landscape ? parent.width - width : (parent.width - width) / 2
                y: (parent.height - height) / (Device.landscape ? 2 : 1)
                width: Device.tablet ? 1649 : parent.width
                scale: Device.tablet && !Device.landscape ? 1.3 : 1
                transformOrigin: Item.Bottom

                BannerStrip { id: banners }
                Item {
                    readonly property bool crowded: buttons.count >= 4

                    width: parent.width
                    height: crowded ? 1013 : 630

                    ButtonColumn {
                        id: buttons
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.crowded ? parent.height - height - spacing : (parent.height - height) / 2
                        spacing: parent.crowded && screen.height / screen.width < 1.78 ? 30 : 50
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.topBarHeight

            CoinsPill {
                id: coins
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                scale: Theme.enlargement
                transformOrigin: Item.Left
                bodyColor: Theme.ground
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin - 10
                anchors.verticalCenter: parent.verticalCenter
                scale: Theme.enlargement
                transformOrigin: Item.Right

                IconButton {
                    objectName: "awards"
                    visible: screen.hasAwards
                    icon: "icons/trophy"
                    discColor: Theme.ground
                    onClicked: screen.OpenMenu("Awards")

                    Badge { x: 88; visible: text !== ""; text: screen.awardsNews }
                }
                IconButton {
                    objectName: "settings"
                    icon: "icons/settings"
                    discColor: Theme.ground
                    onClicked: screen.OpenMenu("Settings")

                    UnreadBadge { x: 88 }
                }
            }
        }
        HappyBadge {
            id: happyHours
            anchors.right: parent.right
            y: Theme.topBarHeight
        }
    }
    AnchoredItem {
        id: holder
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)

        TabBar { id: tabs }
        Bubble {
            id: tooltip
            x: Math.min(tabs.collectionCentre - width / 2, parent.width - width - Theme.gapSmall)
            y: tabs.y - height - 12
            tailX: tabs.collectionCentre - x
            appearDelay: 0.5
            onClicked: tabs.OnClick(TabBarView.MyCollection)
        }
    }
}
