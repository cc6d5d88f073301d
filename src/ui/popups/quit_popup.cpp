/*
 * Quits or closes according to the answer; focus changes are followed from construction on, so the
 * handler first checks that the popup is open.
 */
#include "ui/popups/quit_popup.h"

#include "engine/app_state.h"
#include "native/app_events.h"
#include "ui/menu_controller.h"

QuitPopup::QuitPopup(QQuickItem* parent) : MenuScreen(parent) {
    AppState::Instance().FocusChanged.Connect(this, [this](bool) {
        if (MenuController::Instance().IsScreenOpened(Name)) CloseMenu();
    });
}

void QuitPopup::Answer(bool positive) {
    if (positive)
        AppEvents::QuitGame();
    else
        CloseMenu();
}
