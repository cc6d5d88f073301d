import QtQuick
import Pelmora.Engine
import Pelmora.Screens
import Pelmora.Ui

MenuCollection {
    id: screen

    appearAnimation: MenuScreen.Slide
    disableElementUnderIt: true
    needHighFramerate: true
    tabBar: tabs
    levelsList: grid
    newGameButton: play

    Page {
        titleKey: "mc_title"
        color: Theme.groundTinted
        controls: IconButton {
            objectName: "info"
            icon: "icons/info"
            onClicked: screen.OnClickTutorial()
        }

        LevelsList {
            id: grid
            anchors.fill: parent
            anchors.bottomMargin: tabs.height
            listView: list
            cellTemplate: DataListCell {
                id: cell
                objectName: "picture"
                picture: image
                scale: pressed ? 0.95 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quick } }

                Card { anchors.fill: parent; shadowBlur: 20; shadowOffset: 6 }
                RawImage {
                    id: image
                    anchors.fill: parent
                    anchors.margins: 16
                    radius: Theme.radius - 16
                }
            }

            RecycledList { id: list; anchors.fill: parent }
        }
        Column {
            anchors.centerIn: grid
            width: Theme.buttonWidth
            spacing: Theme.gapSmall
            scale: Theme.enlargement
            visible: grid.itemsCount === 0

            SvgImage {
                width: parent.width
                height: 480
                source: "start/empty_frames"

                SvgImage { anchors.centerIn: parent; width: 400; height: width; source: "art/mascot" }
            }
            TitleLabel { width: parent.width; key: "mc_empty_title" }
            Label { width: parent.width; key: "mc_empty_text"; color: Theme.inkSoft }
            Item { width: 1; height: Theme.gapSmall }
            PrimaryButton {
                id: play
                objectName: "play"
                key: "start_screen_new_game"
                onClicked: screen.StartMainGame()
            }
        }
        TabBar { id: tabs }
    }
}
