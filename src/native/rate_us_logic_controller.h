#pragma once

#include <vector>

#include "base/date_time.h"
#include "native/rate_us_config.h"

enum class RateEventType { Success, Failure, ShowingRateUs };

// How long ago the app last let the player down. Zero when it never did.
class INativeRateUsProvider {
public:
    virtual ~INativeRateUsProvider() = default;
    virtual TimeSpan GetLastAnrDateTime() = 0;
    virtual TimeSpan GetLastCrashDateTime() = 0;
};

class NativeRateUsProviderAndroid final : public INativeRateUsProvider {
public:
    TimeSpan GetLastAnrDateTime() override;
    TimeSpan GetLastCrashDateTime() override;
};

// Decides after a finished level whether the game may ask for a rating: at set numbers of finished levels, unless
// the player has been failing or there was a crash, a freeze or a question lately. It stores its own counters.
class RateUsLogicController {
public:
    RateUsLogicController(INativeRateUsProvider& provider, RateUsConfig config);

    // The silences and the length of the failure history stay as they are until the next run.
    void UpdateConfig(RateUsConfig config) { _config = std::move(config); }
    void RegisterEvent(RateEventType type);
    // A true answer already counts as a showing.
    bool NeedShowRateUs();

private:
    void UpdateConfigAndCrashTime(INativeRateUsProvider& provider);
    void UpdateParameters();
    void SaveLastRateShowingTime();
    void SaveFailCounter() const;
    bool IsBlocked() const;

    RateUsConfig _config;
    // The ends of the three silences.
    DateTime _rateAfterCrash;
    DateTime _rateAfterAnr;
    DateTime _rateAfterRate;
    // Slot 0 counts the failures of the level being played, slot k those of the k-th level before it.
    std::vector<int> _failed;
};
