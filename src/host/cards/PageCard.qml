import QtQuick
import Pelmora.Engine
import Pelmora.Host

// What stands in for a web page that has no address.
HostCard {
    id: card

    required property string topic
    required property string icon
    // Where the game keeps what the text speaks of, one folder a line.
    property string folders

    objectName: "Page"
    // On a tablet it is no larger than the game's own popups.
    referenceResolution: Qt.size(parent && parent.width > 0.65 * parent.height ? 1900 : 1125, 1800)
    closeButton: close

    Rectangle { anchors.fill: parent; color: HostPalette.dim }

    RoundedRect {
        anchors.centerIn: parent
        width: 975
        height: content.height + 138
        radius: 60

        Column {
            id: content
            x: 66
            y: 72
            width: parent.width - 2 * x
            spacing: 42

            RoundedRect {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 192
                height: 192
                radius: 96
                color: HostPalette.paleBlue

                SvgImage {
                    anchors { fill: parent; margins: 45 }
                    source: "icons/" + card.icon
                    color: HostPalette.blue
                }
            }

            HostLabel { width: parent.width; key: "host_" + card.topic + "_title"; pixelSize: 66; weight: Font.Bold }
            HostLabel { width: parent.width; key: "host_" + card.topic + "_text"; pixelSize: 45; color: HostPalette.muted }

            RoundedRect {
                visible: card.folders !== ""
                width: parent.width
                height: paths.height + 54
                radius: 30
                color: HostPalette.panel

                RichText {
                    id: paths
                    anchors.centerIn: parent
                    width: parent.width - 60
                    text: card.folders
                    pixelSize: 39
                    minimumPixelSize: 24
                    maximumLineCount: 4
                    weight: Font.Medium
                }
            }

            Tappable {
                id: close
                objectName: "cancel"
                width: parent.width
                height: 162

                RoundedRect {
                    anchors { fill: parent; topMargin: 12 }
                    radius: height / 2
                    color: close.pressed ? Qt.darker(HostPalette.blue, 1.15) : HostPalette.blue

                    HostLabel { anchors.fill: parent; key: "host_close"; pixelSize: 54; weight: Font.DemiBold; color: "white" }
                }
            }
        }
    }
}
