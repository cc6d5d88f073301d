import QtQuick
import Pelmora.Ui

// A RecycledListView with its scroller.
RecycledListView {
    content: rows
    scrollY: scroller.contentY
    onStopRequested: scroller.cancelFlick()
    onTopRequested: scroller.contentY = 0
    onContentResized: scroller.returnToBounds()

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: rows.height
        flickableDirection: Flickable.VerticalFlick
        maximumFlickVelocity: 9000
        flickDeceleration: 4500
        clip: true

        Item { id: rows; width: scroller.width }
    }
}
