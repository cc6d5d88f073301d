import QtQuick
import Pelmora.DailyChallenge
import Pelmora.Engine
import Pelmora.Ui

MonthController {
    id: page

    // The side of the square in its middle that the cup and its ground take.
    property real side

    imgTrophy: cup

    SvgImage {
        anchors.centerIn: parent
        width: page.side
        height: width
        source: page.collected ? "daily/ground_won" : "daily/ground_locked"
    }
    RawImage {
        id: cup
        smooth: true
        anchors.centerIn: parent
        anchors.verticalCenterOffset: page.side * 0.02
        width: page.side * 0.72
        height: width
    }
}
