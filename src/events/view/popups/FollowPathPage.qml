import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The first stops of a path.
Item {
    implicitHeight: 560

    SvgImage {
        anchors.centerIn: parent
        width: 800
        height: 520
        source: "events/map/tutorial"

        Repeater {
            model: [Qt.point(130, 380), Qt.point(400, 310), Qt.point(670, 240)]

            MapStop {
                required property int index
                required property point modelData

                objectName: ""
                enabled: false
                x: modelData.x - width / 2
                y: modelData.y - height / 2
                number: index + 1
                progress: index === 0 ? 1 : -1
                playable: index === 1
            }
        }
    }
}
