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
            width: Device.tablet ? 900 : 640
            height: width * 0.8
            source: "art/logo"
        }
    }
}
