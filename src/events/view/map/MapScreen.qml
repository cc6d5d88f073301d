import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

MenuEventMap {
    id: root

    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    statusBarColor: MenuScreen.Light
    needHighFramerate: true
    caption: header.title
    confetti: burst
    scroll: view
    mapHolder: holder
    mapToLoad: "Trail"

    ScreenFrame {
        color: Theme.groundTinted
        // The map runs on under the insets.
        background: Flickable {
            id: view
            anchors.fill: parent
            contentWidth: width
            contentHeight: root.mapInfo ? root.mapInfo.height : 0
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Item { id: holder; width: view.width }
        }

        Item {
            width: parent.width / scale
            scale: Theme.tabletZoom
            transformOrigin: Item.TopLeft

            Card {
                anchors.fill: header
                radius: height / 2
                color: "#6A48D7"

                // The map takes no tap through the bar.
                MouseArea { anchors.fill: parent }
            }
            EventHeader {
                id: header
                enlargement: 1
                screen: root
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gapSmall
                width: Math.min(parent.width - 2 * Theme.gapSmall, Theme.columnWidth)
                height: 164
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: header.bottom
                anchors.topMargin: Theme.gapSmall
                spacing: Theme.gapSmall

                ClockPill {}
                Pill {
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 52
                        source: "icons/medal"
                        color: Theme.goldDark
                    }
                    PillLabel { text: root.progressText }
                }
            }
        }
        Confetti { id: burst; anchors.fill: parent }
    }
}
