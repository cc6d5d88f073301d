import QtQuick
import Pelmora.Screens
import Pelmora.Ui

HowToPlaySlides {
    id: page

    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    needHighFramerate: true
    scroller: show.scroller
    buttonAction: show.button

    Page {
        titleKey: "tutorial_caption"

        SlideShow {
            id: show
            anchors.centerIn: parent
            scale: Math.min(Device.tablet ? 1.4 : 1.12, (parent.height - 2 * Theme.gap) / height)
            screen: page
        }
    }
}
