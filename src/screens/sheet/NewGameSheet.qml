import QtQuick
import Pelmora.Screens
import Pelmora.Ui

MenuActionSheet {
    statusBarColor: MenuScreen.DontChange

    SheetFrame {}
}
