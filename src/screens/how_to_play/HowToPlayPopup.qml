import QtQuick
import Pelmora.Screens
import Pelmora.Ui

HowToPlaySlides {
    id: popup

    appearAnimation: MenuScreen.PopUp
    statusBarColor: MenuScreen.DontChange
    needHighFramerate: true
    scroller: show.scroller
    buttonAction: show.button

    PopupFrame {
        TitleLabel {
            width: parent.width
            key: "tutorial_caption"
        }
        SlideShow {
            id: show
            anchors.horizontalCenter: parent.horizontalCenter
            screen: popup
        }
    }
}
