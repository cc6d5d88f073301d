import QtQuick
import Pelmora.Engine
import Pelmora.Host

// What stands in for a banner. Its content is laid out 150 units high and scaled to the strip.
Item {
    id: banner
    objectName: "Banner"

    RoundedRect {
        transformOrigin: Item.TopLeft
        scale: Math.max(banner.height, 1) / height
        width: banner.width / scale
        height: 150
        radius: 30
        color: HostPalette.paleBlue

        SvgImage { id: mascot; x: 24; y: 15; width: 120; height: 120; source: "art/mascot" }

        HostLabel {
            id: label
            anchors { left: mascot.right; right: parent.right; margins: 24 }
            y: 21
            key: "host_ad_label"
            horizontalAlignment: Qt.AlignLeft
            pixelSize: 30
            color: HostPalette.muted
        }

        HostLabel {
            anchors { left: label.left; right: label.right; top: label.bottom }
            height: 66
            key: "host_ad_slogan"
            horizontalAlignment: Qt.AlignLeft
            pixelSize: 42
            minimumPixelSize: 24
            maximumLineCount: 1
            weight: Font.DemiBold
        }
    }
}
