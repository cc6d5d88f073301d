/*
 * Stands between the game and the inner rating controller, passing on events, questions and new
 * settings while rate_module_logic is not 0. The settings are read at construction and again at
 * each session start with the module on.
 */
#include "experiments/rate_us_controller.h"

#include <algorithm>

#include "experiments/pelmora_config_controller.h"

RateUsController::RateUsController(IConfigController& configController)
    : _configController(configController), _rateUsController(_provider, GetConfigFromNative()) {}

bool RateUsController::UseRateModule() {
    return PelmoraConfigController::GetConfigValue("rate_module_logic", 1) != 0;
}

void RateUsController::OnSessionStarted() {
    if (UseRateModule()) _rateUsController.UpdateConfig(GetConfigFromNative());
}

bool RateUsController::NeedShowRateUs() {
    return UseRateModule() && _rateUsController.NeedShowRateUs();
}

void RateUsController::RegisterEvent(RateEventType type) {
    if (UseRateModule()) _rateUsController.RegisterEvent(type);
}

std::vector<int> RateUsController::GetArrayFromString(const QString& text, const std::vector<int>& defaultArray) {
    std::vector<int> numbers;
    for (const QString& piece : text.split(',')) {
        bool isNumber = false;
        numbers.push_back(piece.toInt(&isNumber));
        // One bad piece rejects the whole list: "12,3,7" gives 3, 7, 12, but "3,,7" gives the
        // default.
        if (!isNumber) return defaultArray;
    }
    std::ranges::sort(numbers);
    return numbers;
}

RateUsConfig RateUsController::GetConfigFromNative() {
    RateUsConfig config;
    // The field's own value is the default, so a missing key leaves it unchanged. Reading goes
    // straight to the bridge: PelmoraConfigController::GetConfigValue would enter Init again while
    // this object is still being built.
    const auto read = [this](const char* key, int& value) { value = _configController.GetConfigValue(key, value); };
    config.Impressions =
        GetArrayFromString(_configController.GetConfigValue("rate_us_impression", QString()), config.Impressions);
    read("rate_us_interval", config.Interval);
    read("rate_us_prev_level_counted", config.PrevLevelCounted);
    read("rate_us_actual_level_error", config.ActualLevelError);
    read("rate_us_prev_level_error", config.PrevLevelError);
    read("rate_us_days_after_rate", config.DaysAfterRate);
    read("rate_us_days_after_crash", config.DaysAfterCrash);
    read("rate_us_days_after_anr", config.DaysAfterAnr);
    return config;
}
