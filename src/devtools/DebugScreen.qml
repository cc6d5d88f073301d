import QtQuick
import Pelmora.Devtools
import Pelmora.Engine
import Pelmora.Ui

// The makers' tools on one screen. The game does not list it: add it to a file under assets/screens to use it.
MenuDebug {
    disableElementUnderIt: true

    Page {
        topBar.title.text: "Tools"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1026
            spacing: Theme.gap

            DatePickerPanel {}
            DemoConfig {
                id: config
                width: parent.width
                height: 380

                RoundedRect {
                    width: parent.width
                    height: 100
                    radius: Theme.radiusSmall
                    color: Theme.groundTinted

                    TextInput {
                        id: key
                        objectName: "key"
                        anchors.centerIn: parent
                        width: parent.width - Theme.gap
                        font { family: "Inter"; pixelSize: Theme.captionSize }
                        text: "extended_params"
                    }
                }
                Row {
                    y: 124
                    spacing: Theme.gapSmall

                    ToolButton { objectName: "request"; text: "Request"; onClicked: config.OnRequestButton(key.text) }
                    ToolButton { objectName: "clear"; text: "Clear"; onClicked: config.OnClearButton() }
                    ToolButton { objectName: "inert"; text: "Debug"; IsDebugButton {} }
                }
                CaptionLabel { y: 260; width: parent.width; height: 120; text: config.results }
            }
            TestApplication {
                id: content
                width: parent.width
                height: 440
                img: picture

                ToolButton {
                    objectName: "cycle"
                    text: content.started ? "Stop" : "Start"
                    onClicked: content.OnButtonClicked()
                }
                RawImage { id: picture; y: 140; width: 326; height: 300 }
                DebugScreenElement {
                    anchors.right: parent.right
                    width: height
                    height: parent.height

                    RoundedRect { anchors.fill: parent; radius: Theme.radius; color: Theme.ink }
                    Sphere { anchors.fill: parent; sectorsCount: 32 }
                }
            }
        }
    }
}
