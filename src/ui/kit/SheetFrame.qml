import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The frame of a CustomActionSheet, with all its parts wired. A tap beside the sheet cancels it.
Item {
    id: frame

    readonly property CustomActionSheet sheet: parent as CustomActionSheet

    anchors.fill: parent

    Binding { target: frame.sheet; property: "buttonTemplate"; value: buttonTemplate }
    Binding { target: frame.sheet; property: "actionsHolder"; value: actions }
    Binding { target: frame.sheet; property: "standAloneHolder"; value: standAlone }
    Binding { target: frame.sheet; property: "pictureHolder"; value: above }

    ScreenFrame {
        screen: frame.sheet

        MouseArea {
            anchors.fill: parent
            onClicked: frame.sheet.PerformDefaultCancel()
        }
        Column {
            id: cards
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Math.min(parent.width - 2 * bottomPadding, 1060)
            scale: Theme.enlargement
            transformOrigin: Item.Bottom
            bottomPadding: 36
            spacing: Theme.gapSmall

            Group {
                height: actions.height

                Column { id: actions; width: parent.width }
            }
            Group {
                height: standAlone.height

                Column { id: standAlone; width: parent.width }
            }
        }
    }
    Item {
        id: above
        width: parent.width
        height: cards.y - cards.height * (cards.scale - 1)
    }

    component Group: RoundedRect {
        width: parent.width
        radius: Theme.radius
        color: Theme.ground
    }

    Component {
        id: buttonTemplate

        FlatButton {
            property bool standAlone

            objectName: standAlone ? "cancel" : "action"
            contentColor: standAlone ? Theme.inkSoft : Theme.blueDark
        }
    }
}
