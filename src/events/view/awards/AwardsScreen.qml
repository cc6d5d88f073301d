pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

MenuAwards {
    id: root

    // On a tablet the words are drawn larger.
    readonly property real zoom: Device.tablet ? 1.3 : 1

    disableElementUnderIt: true
    grid: cells

    Page {
        titleKey: "awards_title"
        color: Theme.groundTinted

        AwardsList {
            id: cells
            anchors.fill: parent
            listView: list
            textsHeight: 130 * root.zoom
            cellTemplate: DataListCell {
                id: cell
                objectName: "award"
                scale: pressed ? 0.96 : 1

                Card {
                    anchors.fill: parent
                    radius: 32
                    shadowBlur: 20
                    shadowOffset: 6
                }
                FramedAward {
                    id: art
                    x: 22
                    y: x
                    width: parent.width - 2 * x
                    picture: cell.drawing
                    frame: cell.frame
                }
                CaptionLabel {
                    x: 12
                    y: art.y + art.height + 8
                    width: parent.width - 2 * x
                    height: 80 * root.zoom
                    key: cell.texts[0] ?? ""
                    color: Theme.ink
                    pixelSize: Theme.captionSize * root.zoom
                    minimumPixelSize: 24
                    weight: Font.DemiBold
                }
                CaptionLabel {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 22
                    width: parent.width
                    text: cell.texts[1] ?? ""
                    pixelSize: 32 * root.zoom
                }
            }

            RecycledList { id: list; anchors.fill: parent }
        }
        Column {
            visible: cells.itemsCount === 0
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.topBarHeight
            width: Theme.buttonWidth
            scale: root.zoom
            spacing: Theme.gapSmall

            MedalsPage { width: parent.width }
            TitleLabel { width: parent.width; key: "awards_empty_title" }
            Label { width: parent.width; key: "awards_empty_text"; color: Theme.inkSoft }
        }
    }
}
