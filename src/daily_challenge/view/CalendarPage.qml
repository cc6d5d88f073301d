pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

// The calendar proper: the month's cup on a pale ground, and a sheet with its days and the play button. The sheet lies
// under the cup on an upright screen and beside it on a wide one.
Item {
    id: page

    property DCController controller
    // A tall phone's rectangles leave 50 units along the bottom for a home bar, which the root view takes back on a screen
    // that has none.
    readonly property list<RectByTier> tierRects: [
        RectByTier {
            mainRect: showcase

            Above { tier: "iphone"; sheetHeight: 1160 }
            Above { tier: "tallPhone"; sheetHeight: 1380 }
            Above { tier: "ipadSafeArea"; sheetHeight: 1400 }
            Above { tier: "androidLongTab"; sheetHeight: 1440 }
            Beside { tier: "ipadSafeAreaLandscape"; from: 0; to: 0.42 }
            Beside { tier: "androidLongTabLandscape"; from: 0; to: 0.42 }
        },
        RectByTier {
            mainRect: sheet

            Sheet { tier: "iphone"; size: Qt.size(1040, 1160); lift: 30 }
            Sheet { tier: "tallPhone"; size: Qt.size(1040, 1380); lift: 96 }
            Sheet { tier: "ipadSafeArea"; size: Qt.size(1300, 1400); lift: 48 }
            Sheet { tier: "androidLongTab"; size: Qt.size(1260, 1440); lift: 48 }
            Beside { tier: "ipadSafeAreaLandscape"; from: 0.42; to: 1; sizeDelta: Qt.size(-160, -160) }
            Beside { tier: "androidLongTabLandscape"; from: 0.42; to: 1; sizeDelta: Qt.size(-140, -110) }
        }
    ]
    property alias mainRect: main
    property alias pager: pager
    property alias months: months
    property alias banner: banner
    property alias grid: grid
    property alias controlsAnimator: player

    component Above: RectsForTiers {
        property real sheetHeight
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.size(0, -sheetHeight)
        anchoredPosition: Qt.point(0, sheetHeight / 2)
    }
    component Sheet: RectsForTiers {
        property size size
        property real lift
        anchorMin: Qt.point(0.5, 0)
        anchorMax: Qt.point(0.5, 0)
        sizeDelta: Qt.size(size.width, size.height - lift - 16)
        anchoredPosition: Qt.point(0, (size.height + lift - 16) / 2)
    }
    component Beside: RectsForTiers {
        property real from
        property real to
        anchorMin: Qt.point(from, 0)
        anchorMax: Qt.point(to, 1)
    }

    AnchoredItem {
        id: main
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)

        AnchoredItem {
            id: showcase

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.tint(Theme.bluePale, "#80FFFFFF") }
                    GradientStop { position: 1; color: Qt.tint(Theme.bluePale, Qt.alpha(Theme.blue, 0.1)) }
                }
            }
            ScrollElement { id: cupSwipe; anchors.fill: parent }
            CompositeScroll {
                id: pager

                readonly property real side: Math.min(width * 0.86, height)

                anchors.fill: parent
                anchors.topMargin: Theme.topBarHeight - Theme.gapSmall
                anchors.bottomMargin: Theme.gapSmall
                clip: true
                content: months
                scrolls: [cupSwipe, gridSwipe]

                Item {
                    id: months

                    Repeater {
                        model: 3

                        MonthView { height: pager.height; side: pager.side }
                    }
                }
            }
            DailyLabel {
                x: info.width + Theme.gap
                width: parent.width - 2 * x
                height: Theme.topBarHeight
                key: "dc_title"
                pixelSize: Theme.headingSize
                maximumLineCount: 1
                weight: Font.DemiBold
            }
            IconButton {
                id: info
                objectName: "info"
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapSmall
                y: (Theme.topBarHeight - height) / 2
                icon: "icons/info"
                onClicked: page.controller.OpenTutorilByButton()
            }
        }
        AnchoredItem {
            id: sheet

            MonthBanner { id: banner; width: parent.width }
            ScrollElement {
                id: gridSwipe
                anchors.top: banner.bottom
                anchors.bottom: play.top
                anchors.bottomMargin: Theme.gapSmall
                width: parent.width

                CalendarView { id: grid; anchors.fill: parent }
            }
            DailyButton {
                id: play
                objectName: "play"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                label.key: "play"
                onClicked: page.controller.RequestPlaying()
            }
        }
    }
    AnimationPlayer {
        id: player

        NumberAnimation { objectName: "TrophyGetting"; targets: [play, info]; property: "opacity"; to: 0; duration: 200 }
        PropertyAction { objectName: "Idle"; targets: [play, info]; property: "opacity"; value: 1 }
    }
}
