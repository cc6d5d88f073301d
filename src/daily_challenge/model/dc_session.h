#pragma once

#include <optional>

#include "base/singleton.h"
#include "daily_challenge/model/daily_config.h"
#include "daily_challenge/model/store_data.h"

namespace Corvane::DailyChallenge {

// From where the calendar is being opened.
enum class DCSource { Main = 0, Banner = 1, GameScreen = 2 };

// What the daily challenge keeps from one calendar screen to the next, for as long as the game runs.
class DCSession : public Singleton<DCSession> {
public:
    static constexpr const char* ProgressKey = "DAILY_PROGRESS";

    // Read on first use. With no stored text, or a damaged one, which is set aside, a new store is made and written.
    StoreData& DailyProgress();
    void SaveProgress();
    const DailyConfig& Config();

    DCSource source = DCSource::Main;
    // The device says that it is a tablet, whatever its proportions.
    bool isTablet = false;

private:
    std::optional<StoreData> _dailyProgress;
    std::optional<DailyConfig> _config;
};

} // namespace Corvane::DailyChallenge
