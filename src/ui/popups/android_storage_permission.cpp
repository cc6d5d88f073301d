/*
 * Asks for the storage permission through a SelectPopup and hands control back through a
 * completion callback. CreateAndShow decides whether to ask at all, opens the popup and counts the
 * showing. Show turns the mode into texts and buttons, and each button leads to Choose, which
 * passes the callback on to a native dialog or runs it itself. The opening and the answer are both
 * reported with the mode and the number of finished levels.
 */
#include "ui/popups/android_storage_permission.h"

#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "store/prefs.h"
#include "ui/menu_controller.h"

namespace {

const QString Id = "android_storage_permission";
const QString ShowCountKey = "android_storage_permission_show_count";

} // namespace

int AndroidStoragePermission::ShowCount() {
    return Prefs::Instance().GetInt(ShowCountKey);
}

void AndroidStoragePermission::CreateAndShow(bool mode, std::function<void()> onComplete) {
    // Read before MarkAsShowed, which would otherwise make the very first request look like a
    // later one.
    const bool mayShow = Showed(Id) && CanShowPopup(Id);
    MarkAsShowed(Id);
    if (!mayShow) return onComplete();

    auto* popup = MenuController::Instance().OpenGetMenu<AndroidStoragePermission>("Android Storage Permission");
    popup->Show(mode);
    popup->_onComplete = std::move(onComplete);
    // Raised before the report, so the first popup that really opens is reported with a count of
    // 1.
    Prefs::Instance().SetInt(ShowCountKey, ShowCount() + 1);
    popup->Report("g_allow_storage_open", "cnt", QString::number(ShowCount()));
}

bool AndroidStoragePermission::Show(bool mode) {
    _mode = mode;
    const auto translate = &LocalizationManager::GetTranslation;
    const QString description =
        mode ? "storage_permission_description_allow" : "storage_permission_description_settings";
    // DontShowAgainToggle is true even when the refusal is a button: without it SetCanShow stores
    // nothing and CanShow ignores a stored refusal.
    SelectPopupParams parameters{.Id = Id,
                                 .Title = translate("storage_permission_title"),
                                 .Body = Format(translate(description), translate("app_name")),
                                 .DontShowAgainToggle = true};
    const auto offer = [&](const QString& key, const QString& button, QFont::Weight font) {
        // The name is copied, because the tap comes after Show has returned.
        parameters.Actions.push_back({translate(key), [this, button] { Choose(button); }, font});
    };
    offer("storage_permission_not_now", "not_now", QFont::Normal);
    if (_dontShowAsToggle)
        parameters.DontShowAgainText = translate("storage_permission_dont_ask");
    else
        offer("storage_permission_dont_ask", "dont_ask", QFont::Normal);
    offer(mode ? "storage_permission_allow" : "settings_settings", mode ? "allow" : "settings", QFont::DemiBold);
    return SelectPopup::Show(parameters);
}

void AndroidStoragePermission::Choose(const QString& button) {
    if (button == "dont_ask") SetCanShow(false);
    if (button == "allow")
        AppEvents::CorvUtils().OpenStoragePermissionDialog(_onComplete);
    else if (button == "settings")
        AppEvents::CorvUtils().OpenSettings(_onComplete);
    else
        _onComplete();
    Report("g_allow_storage_closed", "button", button);
}

void AndroidStoragePermission::Report(const QString& event, const QString& name, const QString& value) const {
    EventParameters parameters;
    parameters["type"] = _mode ? "allow" : "settings";
    parameters["level_count"] = QString::number(Marketing::Instance().LevelsFinished());
    parameters[name] = value;
    Marketing::Instance().FireCustomEvent(event, parameters);
}
