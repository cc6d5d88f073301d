#pragma once

#include "native/config_controller.h"
#include "native/rate_us_logic_controller.h"

// Puts the rate-us decision under remote control: builds its settings from remote values, renews them at every app
// session, and passes the game's events on while the module is switched on.
class RateUsController {
public:
    explicit RateUsController(IConfigController& configController);

    static bool UseRateModule();
    void OnSessionStarted();
    bool NeedShowRateUs();
    void RegisterEvent(RateEventType type);

    // Comma-separated numbers, sorted. Any piece that is no number gives the default.
    static std::vector<int> GetArrayFromString(const QString& text, const std::vector<int>& defaultArray);

private:
    RateUsConfig GetConfigFromNative();

    IConfigController& _configController;
    NativeRateUsProviderAndroid _provider;
    RateUsLogicController _rateUsController;
};
