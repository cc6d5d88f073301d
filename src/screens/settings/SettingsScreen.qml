pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Screens
import Pelmora.Ui

MenuSettings {
    id: screen

    readonly property var iconsSet: ({
        settings_sound: "sound",
        settings_vibration: "vibration",
        settings_fadelock: "moon",
        settings_mode: "heart_outline",
        settings_cursor: "cursor",
        settings_zoom: "zoom",
        settings_how_to_play: "book",
        settings_help: "help",
        settings_new_message: "chat",
        settings_about: "info"
    })

    appearAnimation: MenuScreen.SlideUp
    disableElementUnderIt: true
    list: groups.column
    groupTemplate: OptionGroup {}
    rowTemplate: OptionRow {
        id: row

        objectName: "option"
        iconSource: key ? "icons/" + screen.iconsSet[key] : ""

        UnreadBadge {
            x: 132 - width * 0.6
            y: 14
            visible: row.key === "settings_help"
        }
    }

    Page {
        titleKey: "settings_settings"
        color: Theme.groundTinted

        ScrollList {
            id: groups
            anchors.fill: parent
        }
    }
}
