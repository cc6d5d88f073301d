pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// A card that is partly uncovered.
Item {
    implicitHeight: 560

    CardPicture {
        anchors.centerIn: parent
        width: 492
        source: "events/map/card"

        Grid {
            id: tiles
            anchors.fill: parent
            columns: 3

            Repeater {
                model: [1, 1, -1, 1, 1, 0.6, 1, -1, -1]

                LevelTile {
                    required property real modelData

                    objectName: ""
                    enabled: false
                    width: tiles.width / 3
                    progress: modelData
                    selected: modelData > 0 && modelData < 1
                    iconColor: Theme.violet
                    tileColor: "#EDE8FD"
                }
            }
        }
    }
}
