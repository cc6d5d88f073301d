import QtQuick
import Pelmora.Engine
import Pelmora.Host

// What stands in for a rewarded video or an interstitial.
HostCard {
    id: card

    required property bool rewarded
    property real progress: 0

    objectName: "Advertisement"
    referenceResolution: Qt.size(1125, 1800)
    closeButton: close

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: HostPalette.paleBlue }
            GradientStop { position: 0.6; color: "white" }
            GradientStop { position: 1; color: HostPalette.paleBlue }
        }
    }

    RoundedRect {
        x: 48
        anchors.verticalCenter: close.verticalCenter
        width: label.implicitWidth + 72
        height: 84
        radius: 42

        HostLabel {
            id: label
            anchors.centerIn: parent
            key: "host_ad_label"
            pixelSize: 39
            weight: Font.DemiBold
            color: HostPalette.muted
        }
    }

    Tappable {
        id: close
        objectName: "cancel"
        anchors { top: parent.top; right: parent.right; margins: 24 }
        width: 156
        height: 156

        RoundedRect {
            anchors { fill: parent; margins: 24 }
            radius: width / 2
            color: close.pressed ? HostPalette.track : "white"

            SvgImage {
                anchors { fill: parent; margins: 27 }
                source: "icons/close"
                color: HostPalette.muted
            }
        }
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -60 }
        width: 900
        spacing: 54

        SvgImage { width: parent.width; height: 540; source: "art/mascot_cheering" }
        SvgImage { width: parent.width; height: 156; source: "art/wordmark" }
        HostLabel { width: parent.width; key: "host_ad_slogan"; pixelSize: 54; weight: Font.Medium }
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 132 }
        width: 900
        spacing: 33

        HostLabel {
            width: parent.width
            key: card.rewarded ? "host_ad_reward" : "host_ad_back"
            pixelSize: 42
            color: HostPalette.muted
        }

        RoundedRect {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 720
            height: 24
            radius: 12
            color: HostPalette.track

            RoundedRect {
                width: height + (parent.width - height) * card.progress
                height: parent.height
                radius: parent.radius
                color: HostPalette.blue
            }
        }
    }
}
