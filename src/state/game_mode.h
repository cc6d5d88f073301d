#pragma once

#include <memory>

#include "picture/difficulty.h"
#include "state/hosted_level.h"

// What kind of game is being played. The screens that start a game set it; nothing of it is persisted.
struct GameMode {
    Difficulty CurrentDifficulty = Difficulty::easy;
    std::shared_ptr<IDailyLevel> DailyLevelData;
    std::shared_ptr<IEventLevel> EventLevelData;
    bool IsMulticolorBasic = false;   // a multicolour practice level
    bool IsMyCollectionGame = false;  // a picture of the collection is replayed
    bool RunFromMyCollection = false; // the game was opened from the collection screen
    int CollectionPictureNum = 0;
    int OutOfLivesReward = 0; // lives granted by the out-of-lives offer

    bool IsDailyChallenge() const { return DailyLevelData != nullptr; }
    bool IsSeasonalEvent() const { return EventLevelData != nullptr; }
    bool IsBasic() const { return CurrentDifficulty == Difficulty::basic && !HostedLevel() && !IsMyCollectionGame; }

    // The daily level, else the event level, else null.
    std::shared_ptr<IHostedLevel> HostedLevel() const {
        if (DailyLevelData) return DailyLevelData;
        return EventLevelData;
    }
};
