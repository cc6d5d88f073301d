import QtQuick
import Pelmora.Ui

// The banners side by side: two fit a phone, and more scroll.
BannerSystem {
    scroll: carousel
    width: parent.width
    height: stripHeight

    SnapScrollRect {
        id: carousel
        anchors.fill: parent
        itemsCount: 2
        content: Row {
            leftPadding: 28
            rightPadding: 28
        }
    }
}
