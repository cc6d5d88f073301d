import QtQuick
import Pelmora.Engine
import Pelmora.Ui

MenuSplash {
    disableElementUnderIt: true

    Page {
        showsTopBar: false

        SvgImage {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -80
            width: Math.min(parent.width, parent.height) * 0.57
            // At a phone's share of the screen it would be huge on a tablet.
            scale: Device.tablet ? 0.5 : 1
            height: width * 0.8
            source: "art/logo"
        }
    }
}
