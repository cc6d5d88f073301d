/*
 * Builds the settings list and carries out what its rows do. Opening the screen runs Generate,
 * which starts a group and then adds rows to it, so GenGroup has to come before the first row.
 * Switches read and write GameData through bound getters and setters and report each change, while
 * links open a second page, another screen, a web page or the support chat. The click handlers are
 * static and use no state of the screen, which lets other menus call them.
 */
#include "screens/settings/menu_settings.h"

#include "engine/templates.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "native/corv_utils_android.h"
#include "native/corvane_utils.h"
#include "native/corvane_zendesk.h"
#include "screens/settings/menu_settings_sub.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/popups/android_storage_permission.h"

using FeatureExtensions::Enabled;

namespace {

constexpr int PermissionMayBeAsked = 1;
// Compared with >=, so any state from this one up counts as granted.
constexpr int PermissionGranted = 2;

void Fire(const QString& event, const EventContext& link = {}) {
    Marketing::Instance().FireAutoEvent(event, link);
}

void OpenSecondPage(MenuSettingsSub::OptionVariant variant) {
    if (auto* page = MenuController::Instance().OpenGetMenu<MenuSettingsSub>("Settings Sub")) page->Setup(variant);
}

bool IsVibrationPossible() {
    return MenuController::Instance().Haptics && !MenuController::IsIPad();
}

} // namespace

void MenuSettings::OnOpen() {
    Generate();
    Fire("settings_screen");
    CorvUtilsAndroid::SendConsentEvent("app_settings_click");
}

void MenuSettings::OnActivate() {
    MenuScreen::OnActivate();
    // The mode may have been changed on the second page, so the caption is read again on each
    // activation. The row is null until Generate has run.
    if (_modeRow) ShowGameMode();
}

void MenuSettings::Generate() {
    GameData* game = &GameData::Instance();
    using std::bind_front;

    GenGroup();
    GetToggle("settings_sound", "sound_effects", bind_front(&GameData::IsSoundEnabled, game),
              bind_front(&GameData::SetIsSoundEnabled, game));
    if (IsVibrationPossible()) {
        GetToggle("settings_vibration", "vibro", bind_front(&GameData::IsVibrationEnabled, game),
                  bind_front(&GameData::SetIsVibrationEnabled, game));
    }
    GetToggle("settings_fadelock", "fadelock", bind_front(&GameData::IsLockedScreenFade, game),
              bind_front(&GameData::SetIsLockedScreenFade, game));

    GenGroup();
    _modeRow = GetButton("settings_mode", OnClickGameMode);
    ShowGameMode();
    if (Enabled(Feature::Cursor)) {
        // Switching off also clears the activated state. Switching on resets a tutorial count of 3
        // or more, while a count up to 2 stays as it is.
        GetToggle("settings_cursor", "cursor", bind_front(&GameData::IsCursorOn, game), [game](bool on) {
            game->SetIsCursorOn(on);
            if (!on) return game->SetIsCursorActivated(false);
            // A player who brings the cursor back is shown again how it works.
            if (game->CursorTutorShown() > 2) game->SetCursorTutorShown(GameData::CursorTutorDueAgain);
        });
    }
    if (Enabled(Feature::Zoom)) {
        GetToggle("settings_zoom", "zoom", bind_front(&GameData::IsZoomActive, game),
                  bind_front(&GameData::SetIsZoomActive, game));
    }
    GetButton("settings_how_to_play", OnClickHowToPlay);

    GenGroup();
    GetButton("settings_help", OnClickHelp);
    // The count is read once, while the list is built, so a message that arrives later adds no row
    // to this list.
    if (CorvaneZendesk::UnreadedCount() > 0) GetButton("settings_new_message", OnClickNewMessages);
    GetButton("settings_about", [this] { OpenMenu("Gdpr Screen"); });
}

void MenuSettings::GenGroup() {
    _group = Templates::Create(_groupTemplate, _list);
}

OptionListItem* MenuSettings::GenOptionItem(const QString& key) {
    // A row's divider lies under it, so the last of a group has none.
    for (OptionListItem* above : _group->findChildren<OptionListItem*>()) above->divider->setVisible(true);
    auto* row = Templates::Create<OptionListItem>(_rowTemplate, _group, {{"key", key}});
    row->divider->setVisible(false);
    // The new row starts where the group ends, and the group then grows by the row's height. With
    // rows 100 high in an empty group of height 0, the first lies at 0, the second at 100, and the
    // group ends up 200 high. The height must be read before it is changed.
    row->setY(_group->height());
    _group->setHeight(row->y() + row->height());
    return row;
}

void MenuSettings::GetToggle(const QString& key, const QString& setting, std::function<bool()> getter,
                             std::function<void(bool)> setter) {
    MenuButtonToggle* toggle = GenOptionItem(key)->toggle;
    toggle->setVisible(true);
    // The value is stored first and reported after. The switches share two event names, and the
    // event's text tells which setting it was.
    toggle->Configure(std::move(getter), [setting, setter = std::move(setter)](bool on) {
        setter(on);
        Fire(on ? "opt_on" : "opt_off", {.text = setting});
    });
}

OptionListItem* MenuSettings::GetButton(const QString& key, std::function<void()> onClick) {
    OptionListItem* row = GenOptionItem(key);
    row->linkIndicator->setVisible(true);
    row->Clicked.Connect(this, std::move(onClick));
    return row;
}

void MenuSettings::ShowGameMode() {
    const bool classic = GameData::Instance().IsHeartlessMode();
    _modeRow->textOptionName->SetLocalizationKey(classic ? "settings_mode_classic" : "settings_mode_easy");
}

void MenuSettings::OnClickGameMode() {
    OpenSecondPage(MenuSettingsSub::OptionVariant::GameMode);
}

void MenuSettings::OnClickHowToPlay() {
    // With either feature on there is a choice to offer, so the second page opens. Otherwise the
    // multicolor slides open directly, and only this way reports "opt_howtoplay" here.
    if (Enabled(Feature::Cursor) || Enabled(Feature::Zoom))
        return OpenSecondPage(MenuSettingsSub::OptionVariant::HowToPlay);
    Fire("opt_howtoplay");
    MenuSettingsSub::OpenSlides(HowToPlay::Multicolor);
}

void MenuSettings::OnClickHelp() {
    Fire("opt_help");
    OpenWithPermission(CorvaneZendesk::ShowConversation);
}

void MenuSettings::OnClickNewMessages() {
    Fire("opt_help");
    OpenWithPermission(CorvaneZendesk::ShowTickets);
}

// Runs the action at once when permission is granted. Otherwise the popup gets the action, along
// with whether the state is exactly 1: state 1 passes true, state 0 passes false.
void MenuSettings::OpenWithPermission(const std::function<void()>& action) {
    const int state = CorvUtilsAndroid::GetStoragePermissionState();
    if (state >= PermissionGranted) return action();
    AndroidStoragePermission::CreateAndShow(state == PermissionMayBeAsked, action);
}

void MenuSettings::OnClickTerms() {
    Fire("opt_terms");
    CorvaneUtils::OpenPage(WebPage::Terms);
}

void MenuSettings::OnClickPrivacy() {
    Fire("opt_privacy");
    CorvaneUtils::OpenPage(WebPage::PrivacyPolicy);
}
