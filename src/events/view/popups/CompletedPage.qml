import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

CardStrip {
    CheckPill { anchors.centerIn: parent; key: "ce_completed" }
}
