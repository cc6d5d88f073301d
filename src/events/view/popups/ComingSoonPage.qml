import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

CardStrip {
    implicitHeight: stripHeight + words.height
    type: SeasonalEventCards.ComingSoon
    texts: [title, teaser]

    StartPill { anchors.centerIn: parent }
    Column {
        id: words
        y: 40
        width: parent.width
        topPadding: Theme.gap
        spacing: Theme.gapSmall

        HeadingLabel { id: title; width: parent.width }
        Label { id: teaser; width: parent.width; color: Theme.inkSoft }
    }
}
