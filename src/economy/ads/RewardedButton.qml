import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// The button that shows a video when tapped, with a disc for the seconds of waiting for one.
AdsButton {
    id: ads

    property alias pixelSize: button.pixelSize
    property alias subKey: button.subKey

    buttonAction: button
    width: Theme.buttonWidth
    height: Theme.buttonHeight

    PrimaryButton {
        id: button
        objectName: "rewarded"
        width: parent.width
        height: parent.height
        // The disc, not a side button, takes room here.
        subButton: null
        labelInset: ads.countsDown ? 1.7 * height : 0.5 * height
        onClicked: ads.TryShowAd()
    }

    RoundedRect {
        x: (ads.height - height) / 2
        y: x
        width: 0.66 * ads.height
        height: width
        radius: width / 2
        visible: ads.countsDown
        color: ads.whiteScheme ? Theme.bluePale : Theme.ground

        Label {
            anchors.centerIn: parent
            text: ads.secondsLeft
            color: Theme.blueDark
            weight: Font.Bold
        }
    }
}
