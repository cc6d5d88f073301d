pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

MenuEventScreen {
    id: root

    readonly property real cardSize: Math.min(Device.tablet ? 1450 : 960, room.height - 230 * Theme.tabletZoom)

    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    statusBarColor: MenuScreen.Light
    needHighFramerate: true
    caption: header.title
    backGradient: ground
    confetti: burst
    scroller: carousel
    buttonPlay: play
    slideWidth: !Device.tablet ? cardSize + 48 : cardSize + 240
    cardTemplate: EventCard {
        y: carousel.height / 2 - 60 * Theme.tabletZoom
        cardSize: root.cardSize
    }

    ScreenFrame {
        background: EventGround { id: ground }

        EventHeader {
            id: header
            screen: root
            width: parent.width / scale
            scale: Theme.tabletZoom
            transformOrigin: Item.TopLeft
        }
        ClockPill {
            id: clock
            anchors.horizontalCenter: parent.horizontalCenter
            y: header.height * Theme.tabletZoom
            scale: Theme.tabletZoom
            ticking: true
        }
        Item {
            id: room
            anchors.top: clock.bottom
            anchors.bottom: dots.top
            width: parent.width

            SnapScrollRect {
                id: carousel
                anchors.fill: parent
                paginator: dots
            }
        }
        PageDots {
            id: dots
            anchors.bottom: play.top
            anchors.bottomMargin: 60 * Theme.tabletZoom
            width: parent.width
            scale: Theme.tabletZoom
            restColor: Theme.ground
        }
        PrimaryButton {
            id: play
            objectName: "play"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.05
            scale: Theme.tabletZoom
            onClicked: root.OnClickPlay()
        }
        Confetti { id: burst; anchors.fill: parent }
    }
}
