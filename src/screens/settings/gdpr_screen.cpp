/*
 * Writes the version when the about screen opens, and sends the player on to the web pages, the
 * terms, the privacy settings or out of the settings.
 */
#include "screens/settings/gdpr_screen.h"

#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "native/corvane_utils.h"
#include "screens/settings/menu_settings.h"
#include "ui/menu_controller.h"

void GdprScreen::OnOpen() {
    CorvUtilsAndroid::SendConsentEvent("app_settings_about_click");
    _version->SetText(LocalizationManager::GetTranslation("gdpr_version") + " " + PELMORA_VERSION);
}

void GdprScreen::OpenPage(int pageNumber) {
    CorvaneUtils::OpenPage(WebPage(pageNumber));
}

void GdprScreen::OpenTermsOfService() {
    CorvUtilsAndroid::ShowTermsOfService();
    Marketing::Instance().FireAutoEvent("opt_terms");
}

// The shared handler reports the click itself, so no event is fired here.
void GdprScreen::OpenPrivacyPolicy() {
    MenuSettings::OnClickPrivacy();
}

void GdprScreen::OpenPrivacySettings() {
    AppEvents::CorvUtils().ShowPrivacySettings();
}

void GdprScreen::OnClickRateUs() {
    CorvaneUtils::OpenPage(WebPage::StorePage);
}

void GdprScreen::CloseSettings() {
    // It leaves the way the settings came.
    AppearAnimation = SlideUp;
    // With "Game" open the player goes back to the game, otherwise to the start screen.
    MenuController& menu = MenuController::Instance();
    menu.BackToScreen(menu.IsScreenOpened("Game") ? "Game" : "Main Menu");
}
