import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A card's picture in its frame or, with no frame, a medal.
Item {
    property alias picture: picture.source
    property alias frame: frame.source

    height: width

    SvgImage {
        id: picture
        anchors.fill: parent
        anchors.margins: frame.source ? parent.width * 0.05 : 0
    }
    SvgImage {
        id: frame
        anchors.fill: parent
    }
}
