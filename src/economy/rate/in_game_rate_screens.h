#pragma once

#include <map>

#include "base/singleton.h"
#include "economy/rate/rate_show_params.h"
#include "native/rate_screens.h"

// Serves the game's two rate screens to the utilities bridge, which chooses between them and the device's dialog.
class InGameRateScreens final : public Singleton<InGameRateScreens>, public IRateScreens {
public:
    // Read once in a run, at first use.
    RateShowParams& GetShowParams(RateDialogType type);
    bool ReadyToShow(RateDialogType type);

    int GetParam(RateDialogType type, const char* name, int defaultValue) override;
    bool TryToShow(RateDialogType type, std::function<void()> onComplete) override;

private:
    std::map<RateDialogType, RateShowParams> _params;
};
