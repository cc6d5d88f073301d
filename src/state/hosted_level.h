#pragma once

#include <memory>

#include <QString>

class PictureData;

// A level that belongs to the daily challenge or to a seasonal event. Its host supplies the picture and keeps the
// saved game, so the regular saved-game slots are never touched by it.
class IHostedLevel {
public:
    virtual ~IHostedLevel() = default;

    // A fresh picture at each call.
    virtual std::shared_ptr<PictureData> PictureInfo() const = 0;
    // The solved share, up to 1. Above 0 means that the level was begun.
    virtual float Progress() const = 0;
    // Empty when nothing is saved.
    virtual QString GetSavedGame() const = 0;
    // An empty text drops the saved game; a progress of 1 completes the level.
    virtual void SetSavedGame(const QString& text, float progress) = 0;
    // Forgets the saved game so that the picture starts afresh.
    virtual void ResetCurrentProgress() = 0;
};

// The day being played.
class IDailyLevel : public IHostedLevel {
public:
    // The id under which the level's statistics are kept.
    virtual QString LevelId() const = 0;
    // The day in the player's language, such as "Dec 26".
    virtual QString DateString() const = 0;
};

// The event level being played.
class IEventLevel : public IHostedLevel {
public:
    virtual QString TitleKey() const = 0;
    // The screen that the level was chosen on.
    virtual QString EventScreenName() const = 0;
    // The game screen shows the level: the event's onboarding advances.
    virtual void OnOpened() = 0;
};
