import QtQuick
import Pelmora.Engine
import Pelmora.Events
import Pelmora.Ui

// The head of an event's screen, for a dark ground: back, the title and help.
TopBar {
    id: header

    required property MenuEventBase screen

    color: Theme.inkInverse
    iconColor: Theme.inkInverse
    title.pixelSize: Theme.titleSize * enlargement
    title.weight: Font.Bold
    onBackClicked: screen.CloseMenu()

    IconButton {
        objectName: "help"
        icon: "icons/help"
        color: Theme.inkInverse
        onClicked: header.screen.OpenTutorial()
    }
}
