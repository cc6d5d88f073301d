import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

SeasonalEventBanner {
    id: banner

    objectName: "banner_event"
    caption: title
    cards: strip

    SeasonalEventCards {
        id: strip
        anchors.fill: parent
        scale: banner.pressed ? 0.97 : 1
        type: SeasonalEventCards.Banner
        cardImages: [first, second, third]
        icon: emblem
        mainGradient: ground

        Card {
            anchors.fill: parent
            anchors.margins: 2
            shadowColor: Qt.alpha(Theme.ink, 0.3)
            shadowBlur: 28
        }
        ImageGradient {
            id: ground
            anchors.fill: parent
            radius: Theme.radius
        }
        HeadingLabel {
            id: title
            x: Theme.gapSmall
            y: 34
            width: parent.width - 2 * x
            maximumLineCount: 2
            color: Theme.inkInverse
            pixelSize: Theme.bodySize
            weight: Font.Bold
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (title.y + title.height + pills.y) / 2

            CardPicture { id: second; x: -200; y: -74; width: 160; rotation: -12 }
            CardPicture { id: third; x: 40; y: -74; width: 160; rotation: 12 }
            CardPicture { id: first; x: second.visible ? -100 : -160; y: -104; width: 200; source: "events/map/card" }
            AnchoredItem {
                anchoredPosition: Qt.point(100, -72)
                sizeDelta: Qt.size(104, 104)

                SvgImage { id: emblem; anchors.fill: parent }
            }
        }
        Item {
            id: pills
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            width: parent.width
            height: 84

            StartPill { anchors.centerIn: parent; visible: banner.face === SeasonalEventBanner.ComingSoon }
            ClockPill { anchors.centerIn: parent; visible: banner.face === SeasonalEventBanner.Active }
            CheckPill { anchors.centerIn: parent; visible: banner.face === SeasonalEventBanner.Complete; key: "ce_completed" }
        }
    }
}
