import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

TimedPack {
    id: banner
    objectName: "banner_pack"
    caption: title
    countdown: time.countdown
    onClicked: OnBannerPressed()

    Card {
        anchors.fill: parent
        color: "#7B5BE6"
        bottomColor: "#5638BF"
    }
    Item {
        anchors.bottom: time.top
        anchors.bottomMargin: 12
        width: parent.width
        height: 280

        Rays { width: 320 }
        SvgImage {
            anchors.fill: parent
            source: "economy/starter_pack"
        }
    }
    HeadingLabel {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        width: parent.width - Theme.gap
        maximumLineCount: 2
        key: "starter_pack_title"
        color: Theme.inkInverse
    }
    TimeChip {
        id: time
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
    }
}
