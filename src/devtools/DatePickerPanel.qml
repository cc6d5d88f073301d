pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Devtools
import Pelmora.Engine
import Pelmora.Ui

DebugDatePicker {
    id: picker

    component Wheel: InfiniteSlider {
        id: wheel

        width: (wheels.width - 4 * wheels.spacing) / 5
        height: 300

        RoundedRect { anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.bluePale }
        HeadingLabel { anchors.centerIn: parent; text: wheel.value }
    }

    width: parent.width
    height: body.height
    day: dayWheel
    month: monthWheel
    year: yearWheel
    hour: hourWheel
    minute: minuteWheel
    Component.onCompleted: picker.Init()

    Column {
        id: body
        width: parent.width
        spacing: Theme.gapSmall

        Row {
            id: wheels
            width: parent.width
            spacing: Theme.gapSmall

            Wheel { id: dayWheel; objectName: "day"; minimum: 1; maximum: 31 }
            Wheel { id: monthWheel; objectName: "month"; minimum: 1; maximum: 12 }
            Wheel { id: yearWheel; minimum: 2019; maximum: 2100 }
            Wheel { id: hourWheel; maximum: 23 }
            Wheel { id: minuteWheel; objectName: "minute"; maximum: 59 }
        }
        Row {
            spacing: Theme.gapSmall

            ToolButton { objectName: "apply"; text: "Apply"; onClicked: picker.Apply() }
            ToolButton { text: "Reset"; onClicked: picker.ResetTime() }
            ToolButton { text: "Close"; onClicked: picker.Close() }
        }
    }
}
