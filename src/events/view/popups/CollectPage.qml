import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A framed card with its hints.
Item {
    implicitHeight: 560

    FramedAward {
        id: award
        anchors.centerIn: parent
        width: 500
        rotation: -4
        picture: "events/map/card"
        frame: "events/frames/gold"
    }
    HintsToken {
        x: award.x + award.width - 150
        y: award.y + award.height - 210
    }
}
