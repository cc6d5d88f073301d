import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Ui

// One thing that the player gets: its picture over its amount, and perhaps its name.
Column {
    property alias source: picture.source
    property alias picture: picture
    property alias text: amount.text
    property alias key: amount.key
    property alias nameKey: name.key
    property int size: 260

    width: Math.max(size, 340)

    SvgImage {
        id: picture
        width: parent.width
        height: parent.size
    }
    TitleLabel {
        id: amount
        width: parent.width
        maximumLineCount: 1
    }
    CaptionLabel {
        id: name
        width: parent.width
        visible: key !== ""
    }
}
