import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The three ranks of a medal.
Item {
    implicitHeight: 560

    Item {
        anchors.centerIn: parent

        FramedAward { x: -430; y: -110; width: 310; rotation: -8; picture: "events/medals/set_9_b" }
        FramedAward { x: 120; y: -110; width: 310; rotation: 8; picture: "events/medals/set_9_s" }
        FramedAward { x: -210; y: -230; width: 420; picture: "events/medals/set_9_g" }
    }
}
