/*
 * Sets up the page of two choices for one of its two variants. Both drive the same toggle: for the
 * game mode it holds a setting, for how to play each side starts something, either the tutorial
 * again or a set of slides. Setup has to be called once the page is open, since it fills the keys
 * and flags and then announces them together.
 */
#include "screens/settings/menu_settings_sub.h"

#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "screens/how_to_play/menu_cursor_tutu.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

using FeatureExtensions::Enabled;

namespace {

struct Slides {
    HowToPlay topic;
    QString key;
};

// One topic is offered even when several features are on: multicolor goes before zoom, and the
// cursor is what remains.
Slides OfferedSlides() {
    if (Enabled(Feature::Multicolor)) return {HowToPlay::Multicolor, "settings_htp_start_colours"};
    if (Enabled(Feature::Zoom)) return {HowToPlay::Zoom, "settings_htp_start_zoom"};
    return {HowToPlay::Cursor, "settings_htp_start_cursor"};
}

void RestartTutorial() {
    GameData::Instance().SetHasTutorial(true);
    GameData::Instance().SetHasBasics(true);
    Marketing::Instance().data.SetValue(Marketing::EvTutuType, 1);
    Marketing::Instance().PasteTimestampForEvent(Marketing::EvTutuStepTime);
    MenuController::Instance().OpenScreenAndCleanQueue("Tutorial", "Main Menu");
}

} // namespace

void MenuSettingsSub::Setup(OptionVariant variant) {
    variant == OptionVariant::GameMode ? ConfigureGameMode() : ConfigureHowToPlay();
    // Emitted last, so that bindings read the keys and both flags when they are already set.
    emit variantChanged();
}

void MenuSettingsSub::OpenSlides(HowToPlay topic) {
    if (auto* slides = MenuController::Instance().OpenGetMenu<MenuCursorTutu>("Cursor Info Settings"))
        slides->Init(topic, false, nullptr);
}

void MenuSettingsSub::ConfigureGameMode() {
    _keys = {"settings_mode", "settings_gm_easy", "settings_gm_easy_descr", "settings_gm_classic",
             "settings_gm_classic_descr"};
    const auto isClassic = [] { return GameData::Instance().IsHeartlessMode(); };
    // The mode is remembered as it was when the page was set up. Opened in classic, a switch to
    // easy raises the alert; opened in easy, going to classic and back does not. The alert does
    // not hold up the change, which is stored right after.
    _settingToggle->Configure(isClassic, [this, openedInClassic = isClassic()](bool classic) {
        // A game that has been played without checking cannot go back to lives.
        if (openedInClassic && !classic) ShowAlertIfNeeded();
        GameData::Instance().SetIsHeartlessMode(classic);
        Marketing::Instance().FireAutoEvent(classic ? "opt_gamemode_classic" : "opt_gamemode_standard");
    });
    if (!Enabled(Feature::Multicolor)) ConfigureOneLine();
    Marketing::Instance().FireAutoEvent("opt_gamemode");
}

void MenuSettingsSub::ConfigureOneLine() {
    _offersOneLine = true;
    _oneLineOption->toggle->Configure([] { return GameData::Instance().AllowDifficulties(); },
                                      [](bool on) { GameData::Instance().ToggleAllowDifficulties(on); });
}

void MenuSettingsSub::ConfigureHowToPlay() {
    const Slides slides = OfferedSlides();
    // The two choices have no descriptions here, but empty entries keep the order of title,
    // choice, description, choice, description.
    _keys = {"settings_how_to_play", "settings_htp_start", {}, slides.key, {}};
    _asButtons = true;
    _settingToggle->Suspend(true);
    // The getter holds no setting and always answers with the first choice. The setter's argument
    // tells which choice was made: false restarts the tutorial, true opens the slides.
    _settingToggle->Configure([] { return false; },
                              [slides](bool second) { second ? OpenSlides(slides.topic) : RestartTutorial(); });
}

void MenuSettingsSub::ShowAlertIfNeeded() {
    if (!std::exchange(_alertWasShown, true)) OpenMenu("Alert GameMode");
}
