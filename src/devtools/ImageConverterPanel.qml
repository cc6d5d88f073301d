import QtQuick
import Pelmora.Devtools
import Pelmora.Engine
import Pelmora.Ui

ImageConverter {
    id: root

    component Action: PrimaryButton { width: parent.width }
    component Note: CaptionLabel { width: parent.width }
    component Form: Column { anchors.centerIn: parent; width: Theme.buttonWidth; spacing: Theme.gap }

    anchors.fill: parent
    onFolderWanted: (title, current) => {
        chooserTitle.text = title
        folder.text = current
        chooser.visible = true
        folder.forceActiveFocus()
    }

    Rectangle { anchors.fill: parent; color: Theme.ground }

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
        HeadingLabel { id: chooserTitle; width: parent.width }
        RoundedRect {
            width: parent.width
            height: Theme.touchSize
            radius: Theme.radiusSmall
            borderWidth: 3
            borderColor: Theme.blue
            TextInput {
                id: folder
                objectName: "folder"
                anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
                verticalAlignment: TextInput.AlignVCenter
                font { family: "Inter"; pixelSize: Theme.captionSize }
                clip: true
            }
        }
        Action {
            objectName: "action"
            text: "Select"
            onClicked: { chooser.visible = false; root.Choose(folder.text) }
        }
        SecondaryButton { objectName: "cancel"; text: "Cancel"; onClicked: chooser.visible = false }
    }
}
