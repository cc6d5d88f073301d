pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

DCTutorController {
    id: tutor

    // Of the picture, and of everything together.
    readonly property real side: Math.min(width - 4 * Theme.margin, height * 0.42, height - 1000)
    readonly property real extent: side + 200 + pager.textHeight + 300

    visible: false
    scroll: pager
    pages: pages
    txtTitle: title
    buttonTitle: button.label

    ScrollElement { id: swipe; anchors.fill: parent }
    DailyLabel {
        id: title
        x: Theme.margin
        y: (parent.height - tutor.extent) / 2
        width: parent.width - 2 * x
        height: 130
        key: "tutor_title"
        weight: Font.Bold
    }
    CompositeScroll {
        id: pager

        readonly property real textHeight: tutor.width > tutor.height ? 300 : 400

        anchors.top: title.bottom
        anchors.topMargin: Theme.gapLarge
        width: parent.width
        height: tutor.side + textHeight
        clip: true
        content: pages
        scrolls: [swipe]

        Item {
            id: pages

            Repeater {
                model: tutor.pageNumber

                TutorPage {
                    required property int index

                    x: index * width
                    width: pager.width
                    height: pager.height
                    ground: disc
                    mainImage: picture
                    mainText: words

                    RoundedRect { id: disc; anchors.fill: picture; radius: width / 2 }
                    RawImage {
                        id: picture
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: tutor.side
                        height: width
                        smooth: true
                    }
                    DailyLabel {
                        id: words
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: picture.bottom
                        anchors.topMargin: Theme.gapLarge
                        anchors.bottom: parent.bottom
                        width: Math.min(parent.width - 4 * Theme.margin, 1200)
                        pixelSize: Theme.headingSize
                        verticalAlignment: Qt.AlignTop
                    }
                }
            }
        }
    }
    Paginator {
        id: dots
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: pager.bottom
        anchors.topMargin: Theme.gapSmall
        pageNumber: tutor.pageNumber
        page: tutor.selectedPage
    }
    DailyButton {
        id: button
        objectName: "action"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: pager.bottom
        anchors.topMargin: 140
        onClicked: tutor.ClickTutorButton()
    }
}
