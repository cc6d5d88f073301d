pragma Singleton
import QtQuick

// The host stands below the game's theme, so it keeps the few colours that it needs.
QtObject {
    readonly property color blue: "#2E86ED"
    readonly property color paleBlue: "#E4F0FD"
    readonly property color track: "#C5DDF9"
    readonly property color muted: "#56657C"
    readonly property color panel: "#F1F4F8"
    readonly property color dim: "#8C18233A"
}
