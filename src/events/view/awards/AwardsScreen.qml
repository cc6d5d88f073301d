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
    emptyContentIndicator: empty

    cellTemplate: Tappable {
        id: cell

        required property string picture
        required property string frame
        required property string titleKey
        required property string date

        objectName: "award"
        width: (cells.width + cells.spacing) / cells.columns - cells.spacing
        height: width + 130 * root.zoom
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
            picture: cell.picture
            frame: cell.frame
        }
        CaptionLabel {
            x: 12
            y: art.y + art.height + 8
            width: parent.width - 2 * x
            height: 80 * root.zoom
            key: cell.titleKey
            color: Theme.ink
            pixelSize: Theme.captionSize * root.zoom
            minimumPixelSize: 24
            weight: Font.DemiBold
        }
        CaptionLabel {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            width: parent.width
            text: cell.date
            pixelSize: 32 * root.zoom
        }
    }

    Page {
        titleKey: "awards_title"
        color: Theme.groundTinted

        Flickable {
            anchors.fill: parent
            contentHeight: cells.height + 2 * cells.y
            flickableDirection: Flickable.VerticalFlick
            interactive: contentHeight > height
            clip: true

            Grid {
                id: cells
                x: Theme.margin
                y: Theme.gapSmall
                width: parent.width - 2 * x
                columns: Device.tablet ? 6 : 3
                spacing: 30
            }
        }
        Column {
            id: empty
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
