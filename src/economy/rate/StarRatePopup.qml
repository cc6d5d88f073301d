pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

AndroidRateScreen {
    id: popup
    appearAnimation: MenuScreen.PopUp
    statusBarColor: MenuScreen.DontChange

    RateFrame {
        onAccepted: popup.OnRateButtonClick()
        onDeclined: popup.OnCanceButtonClick()

        Row {
            id: stars
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 5

                Tappable {
                    id: star

                    required property int index

                    objectName: "star"
                    width: 160
                    height: width
                    interactable: !popup.showsStorePanel
                    onPressedChanged: if (pressed) popup.HandleSelection(index + 1)
                    onSlid: position => {
                        if (stars.contains(mapToItem(stars, position)))
                            popup.HandleSelection(Math.min(index + 1 + Math.floor(position.x / width), 5))
                    }

                    SvgImage {
                        anchors.fill: parent
                        anchors.margins: star.pressed ? 2 : 10
                        source: star.index < popup.starsSelected ? "icons/star" : "icons/star_empty"
                    }
                }
            }
        }
    }
}
