import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// An award, large, in the room above a sheet.
PictureFrame {
    id: preview

    picture: still
    frame: border
    description: label
    animation: gif
    anchors.centerIn: parent
    width: Math.min(Device.tablet ? 1300 : 920, parent.height - Theme.gap)
    height: width

    // A medal has no frame and stands on a card.
    Card {
        anchors.fill: parent
        visible: !border.source
        radius: Theme.radiusLarge

        SvgImage { anchors.fill: parent; source: "events/glow" }
    }
    Item {
        anchors.fill: parent
        anchors.margins: preview.width * (border.source ? 0.05 : 0.12)

        RawImage { id: still; anchors.fill: parent; smooth: true }
        AnimatedGifImage { id: gif; anchors.fill: parent; smooth: true; envelop: true; visible: false }
    }
    SvgImage { id: border; anchors.fill: parent }
    // An award goes without a name; PictureFrame would fit this box to one.
    Item { Label { id: label } }
}
