import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A card's picture as a small print with a white edge.
SvgImage {
    id: picture

    readonly property real edge: width * 0.04

    height: width

    Card {
        z: -1
        anchors.fill: parent
        anchors.margins: -picture.edge
        radius: 2.5 * picture.edge
        shadowBlur: 2 * picture.edge
        shadowOffset: picture.edge / 2
    }
    // Rounds the picture's corners.
    RoundedRect {
        anchors.fill: parent
        anchors.margins: -picture.edge
        radius: 2.5 * picture.edge
        color: "transparent"
        borderColor: Theme.ground
        borderWidth: 1.2 * picture.edge
    }
}
