pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// A dot for each page. That of the current page swells with colour.
Row {
    id: paginator

    property int pageNumber
    property int page

    visible: pageNumber > 1
    spacing: Theme.gapSmall

    Repeater {
        model: paginator.pageNumber

        RoundedRect {
            id: dot

            required property int index

            width: 27
            height: width
            radius: width / 2
            color: Theme.grey

            RoundedRect {
                anchors.fill: parent
                radius: width / 2
                color: Theme.blue
                scale: dot.index === paginator.page ? 1 : 0

                Behavior on scale { NumberAnimation { duration: 460; easing.type: Easing.OutExpo } }
            }
        }
    }
}
