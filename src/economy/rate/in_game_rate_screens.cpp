/*
 * Chooses the configuration, timing rule and menu for a type of rate dialog. The screens and the
 * checks made before opening them share one RateShowParams object per type, kept in _params.
 */
#include "economy/rate/in_game_rate_screens.h"

#include "economy/rate/base_rate_screen.h"
#include "experiments/rate_us_controller.h"
#include "ui/menu_controller.h"

RateShowParams& InGameRateScreens::GetShowParams(RateDialogType type) {
    const char* configName = type == RateDialogType::CustomSimple ? "custom_rate_dialog_simple" : "custom_rate_dialog";
    // Builds the entry only if the type is new. Map nodes don't move, so a reference handed out
    // earlier survives the adding of another type.
    return _params.try_emplace(type, configName).first->second;
}

bool InGameRateScreens::ReadyToShow(RateDialogType type) {
    // The rate-us module, when it is on, does the simple screen's timing.
    return (type == RateDialogType::CustomSimple && RateUsController::UseRateModule()) || GetShowParams(type).CanShow();
}

int InGameRateScreens::GetParam(RateDialogType type, const char* name, int defaultValue) {
    return GetShowParams(type).Config.GetParam(defaultValue, {name});
}

bool InGameRateScreens::TryToShow(RateDialogType type, std::function<void()> onComplete) {
    if (!ReadyToShow(type)) return false;
    const char* screenName = type == RateDialogType::CustomSimple ? "Simple Rate" : "Android Rate";
    auto* screen = MenuController::Instance().OpenGetMenu<BaseRateScreen>(screenName);
    // Only a screen that has opened takes onComplete; when the result is false, it is dropped
    // without being called.
    if (screen) screen->SetOnComplete(std::move(onComplete));
    return screen != nullptr;
}
