import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// One tab of the TabBar.
Tappable {
    id: tab

    required property TabBarView view
    required property int matchingState
    property alias icon: glyph.source
    property alias key: label.key
    readonly property bool current: view.current === matchingState
    readonly property color color: current ? Theme.blueDark : Theme.inkSoft

    width: view.tabWidth
    height: Theme.tabBarHeight
    onClicked: view.OnClick(matchingState)

    RoundedRect {
        anchors.centerIn: glyph
        width: 184
        height: 96
        radius: height / 2
        color: tab.current ? Theme.bluePale : Theme.groundTinted
        visible: tab.current || tab.pressed
    }
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        color: tab.color
    }
    CaptionLabel {
        id: label
        x: 8
        y: 132
        width: parent.width - 2 * x
        maximumLineCount: 1
        color: tab.color
        pixelSize: 34
        minimumPixelSize: 24
        weight: Font.DemiBold
    }
}
