import QtQuick
import Pelmora.Engine
import Pelmora.Ui

// The bar along the bottom of the three main screens.
TabBarView {
    id: bar

    readonly property real collectionCentre: width / 2 + (collectionTab.x + (tabWidth - row.width) / 2) * row.scale

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.tabBarHeight * row.scale
    tabWidth: Math.min(width, Theme.columnWidth) / (1 + hasDailyChallenge + hasCollection)

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    Divider {}
    Row {
        id: row
        anchors.centerIn: parent
        scale: Theme.enlargement

        TabBarButton {
            objectName: "tab_main"
            view: bar
            matchingState: TabBarView.Main
            icon: "icons/home"
            key: "tab_main"
        }
        TabBarButton {
            id: dailyTab
            objectName: "tab_daily"
            view: bar
            matchingState: TabBarView.DailyChallenge
            icon: "icons/calendar"
            key: "tab_daily"
            visible: bar.hasDailyChallenge

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 62
                height: 36
                text: bar.day
                color: dailyTab.color
                pixelSize: 28
                weight: Font.Bold
            }
        }
        TabBarButton {
            id: collectionTab
            objectName: "tab_collection"
            view: bar
            matchingState: TabBarView.MyCollection
            icon: "icons/collection"
            key: "tab_collection"
            visible: bar.hasCollection
        }
    }
}
