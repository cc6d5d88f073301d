pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The dots under a carousel.
Pagination {
    id: dots

    property color restColor: Theme.grey

    implicitWidth: row.width
    implicitHeight: 24

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        Repeater {
            model: dots.count

            RoundedRect {
                required property int index

                width: index === dots.page ? 60 : height
                height: dots.implicitHeight
                radius: height / 2
                color: index === dots.page ? Theme.blue : dots.restColor

                Behavior on width { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
