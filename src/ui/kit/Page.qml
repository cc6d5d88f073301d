import QtQuick
import Pelmora.Ui

// The frame of a screen that fills the window: a top bar, and under it the children.
ScreenFrame {
    id: page

    default property alias body: body.data
    property alias titleKey: bar.key
    property alias topBar: bar
    property alias controls: bar.controls
    property bool showsTopBar: true

    color: Theme.ground

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: page.showsTopBar ? bar.height : 0
    }
    TopBar {
        id: bar
        visible: page.showsTopBar
        onBackClicked: page.screen.HandleBackButton()
    }
}
