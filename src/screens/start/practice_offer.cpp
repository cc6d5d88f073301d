/*
 * Opens the cancel popup for one kind of practice and, on its action, clears that kind's flag in
 * GameData.
 */
#include "screens/start/practice_offer.h"

#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/menu_popup.h"

MenuPoPup* OfferToSkipPractice(bool multicolor) {
    MenuPoPup* popup =
        MenuController::Instance().OpenPopUp(multicolor ? "Cancel Tutorial Multicolor" : "Cancel Tutorial");
    // `multicolor` is captured by value, because the handler runs after this function has
    // returned.
    popup->onAction.Connect(popup, [multicolor] {
        if (multicolor)
            GameData::Instance().SetHasMulticolorBasic(false);
        else
            GameData::Instance().SetHasBasics(false);
    });
    return popup;
}
