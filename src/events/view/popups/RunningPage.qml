import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

CardStrip {
    ClockPill { anchors.centerIn: parent }
}
