pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The root has no size, so the card stays centred on its slide when the window changes.
EventGrid {
    id: grid

    required property real cardSize
    readonly property real edge: cardSize * 0.025

    gridLayout: tiles
    finalImage: picture
    finalImageAnim: gif
    tileColors: [Theme.green, Theme.greenPale, Theme.goldDark, Theme.goldPale, Theme.violet, "#EDE8FD", Theme.red, Theme.redPale]
    cellTemplate: LevelTile {
        required property int index

        x: index % grid.side * width
        y: Math.floor(index / grid.side) * width
        width: tiles.width / Math.max(1, grid.side)
    }

    Card {
        id: card
        anchors.centerIn: parent
        width: grid.cardSize
        height: width
        radius: 2.4 * grid.edge

        Item {
            anchors.fill: parent
            anchors.margins: grid.edge
            visible: grid.status !== EventGrid.Closed

            SvgImage { id: picture; anchors.fill: parent }
            AnimatedGifImage { id: gif; anchors.fill: parent; visible: false; smooth: true; envelop: true }
            Item { id: tiles; anchors.fill: parent }
        }
        RoundedRect {
            anchors.fill: parent
            anchors.margins: grid.edge
            visible: grid.status === EventGrid.Closed
            color: Theme.bluePale
            bottomColor: "#D3E4FA"

            SvgImage {
                id: lock
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height * 0.16
                width: parent.width * 0.46
                height: width
                source: "events/padlock"
            }
            HeadingLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: lock.bottom
                width: parent.width * 0.76
                height: parent.height * 0.28
                key: "ce_card_locked"
                color: Theme.inkSoft
                pixelSize: grid.cardSize / 19
            }
        }
        // Rounds the picture's corners.
        RoundedRect {
            anchors.fill: parent
            radius: card.radius
            color: "transparent"
            borderColor: Theme.ground
            borderWidth: 1.15 * grid.edge
        }
    }
    Item {
        y: card.y + card.height + 78 * scale
        scale: Theme.tabletZoom

        Pill {
            anchors.centerIn: parent
            visible: grid.progressText !== ""

            PillLabel { text: grid.progressText; pixelSize: Theme.bodySize }
        }
        CheckPill {
            anchors.centerIn: parent
            visible: grid.status === EventGrid.Finished
            key: "ce_card_solved"
        }
    }
}
