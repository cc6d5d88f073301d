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

    Item {
        anchors.fill: parent
        anchors.margins: border.source ? preview.width * 0.05 : 0

        RawImage { id: still; anchors.fill: parent; smooth: true }
        AnimatedGifImage { id: gif; anchors.fill: parent; smooth: true; visible: false }
    }
    SvgImage { id: border; anchors.fill: parent }
    Label { id: label }
}
