import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

MenuEventScreen {
    id: root

    // On a tablet the controls are drawn larger.
    readonly property real zoom: Device.tablet ? 1.3 : 1
    readonly property real cardSize: Math.min(Device.tablet ? 1450 : 960, room.height - 230 * zoom)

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
        y: carousel.height / 2 - 60 * root.zoom
        cardSize: root.cardSize
    }

    ScreenFrame {
        background: EventGround { id: ground }

        EventHeader {
            id: header
            screen: root
            width: parent.width / scale
            scale: root.zoom
            transformOrigin: Item.TopLeft
        }
        ClockPill {
            id: clock
            anchors.horizontalCenter: parent.horizontalCenter
            y: header.height * root.zoom
            scale: root.zoom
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
            anchors.bottomMargin: 60 * root.zoom
            width: parent.width
            scale: root.zoom
            restColor: Theme.ground
        }
        PrimaryButton {
            id: play
            objectName: "play"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: parent.height * 0.05
            scale: root.zoom
            onClicked: root.OnClickPlay()
        }
        Confetti { id: burst; anchors.fill: parent }
    }
}
