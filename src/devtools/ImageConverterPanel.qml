import QtQuick
import Pelmora.Devtools
import Pelmora.Engine

ImageConverter {
    id: root

    component Action: Tappable {
        id: action
        property alias text: caption.text

        width: parent.width
        height: 132
        RoundedRect { anchors.fill: parent; radius: 36; color: action.pressed ? "#1F6BCB" : "#2E86ED" }
        RichText { id: caption; anchors.fill: parent; color: "white"; weight: Font.DemiBold }
    }
    component Note: RichText { width: parent.width; pixelSize: 40; minimumPixelSize: 20 }
    component Form: Column { anchors.centerIn: parent; width: parent.width - 120; spacing: 42 }

    anchors.fill: parent
    onFolderWanted: (title, current) => {
        chooserTitle.text = title
        folder.text = current
        chooser.visible = true
        folder.forceActiveFocus()
    }

    Rectangle { anchors.fill: parent; color: "white" }

    Form {
        visible: !chooser.visible
        Action { objectName: "source"; text: "Source folder"; onClicked: root.ChangeSrc() }
        Note { text: root.sourceDirectory }
        Action { objectName: "destination"; text: "Destination folder"; onClicked: root.ChangeDst() }
        Note { text: root.destDirectory }
        Action {
            objectName: "format"
            text: root.format ? "Format 2: JSON" : "Format 1: plain lines"
            onClicked: root.format = !root.format
        }
        Action { objectName: "generate"; text: "Generate"; onClicked: root.Generate() }
        Note { text: root.status }
    }

    Form {
        id: chooser
        visible: false
        Note { id: chooserTitle; pixelSize: 54; weight: Font.DemiBold }
        RoundedRect {
            width: parent.width
            height: 132
            radius: 36
            borderWidth: 3
            borderColor: "#2E86ED"
            TextInput {
                id: folder
                objectName: "folder"
                anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
                verticalAlignment: TextInput.AlignVCenter
                font { family: "Inter"; pixelSize: 40 }
                clip: true
            }
        }
        Action {
            objectName: "action"
            text: "Select"
            onClicked: { chooser.visible = false; root.Choose(folder.text) }
        }
        Action { objectName: "cancel"; text: "Cancel"; onClicked: chooser.visible = false }
    }
}
