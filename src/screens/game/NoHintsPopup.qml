import QtQuick
import Pelmora.Screens
import Pelmora.Ui

NoLivesPopup {
    isAboutHint: true
    drawing: "icons/bulb"
    haloColor: Theme.goldPale
    titleKey: "no_hints_caption"
    textKey: "no_hints_text"
    actionTextKey: "no_hints_get_more"
    cancelKey: "no_hints_cancel"
}
