#pragma once

#include <memory>

#include <QImage>

#include "base/json.h"

namespace Corvane::DailyChallenge {

// The level assigned to one day. The calendar knows nothing of pictures; the game implements this.
class IDailyLevelInfo {
public:
    virtual ~IDailyLevelInfo() = default;

    // What a solved day shows; null when there is nothing.
    virtual QImage GetLevelIcon() const = 0;
    virtual Json ToJson() const = 0;
};

// How far the player has come with one day. The game implements this too.
class IDailyLevelProgress {
public:
    virtual ~IDailyLevelProgress() = default;

    virtual bool IsComplete() const = 0;
    virtual bool IsStarted() const = 0;
    // From 0 to 1.
    virtual float GetProgress() const = 0;
    virtual void ResetCurrentProgress(bool resetCompletion) = 0;
    virtual Json ToJson() const = 0;
};

using LevelInfoPtr = std::shared_ptr<IDailyLevelInfo>;
using LevelProgressPtr = std::shared_ptr<IDailyLevelProgress>;

// The day is under way or has been solved.
inline bool IsBegun(const LevelProgressPtr& progress) {
    return progress && (progress->IsStarted() || progress->IsComplete());
}

} // namespace Corvane::DailyChallenge
