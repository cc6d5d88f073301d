#pragma once

#include "events/model/live_seasonal_event_passport.h"
#include "state/hosted_level.h"

// The event level being played. While GameData holds one, the game takes its picture from the event and saves there.
class EventLevelInfo : public IEventLevel {
public:
    EventLevelInfo(QPoint coord, LiveSeasonalEventPassport& passport) : _coord(coord), _passport(passport) {}

    // The one that GameData holds, or null.
    static std::shared_ptr<EventLevelInfo> Current();
    // Makes the level the one to be played, and notes the first visit to its card. When its picture cannot be loaded
    // nothing changes and the result is null.
    static std::shared_ptr<EventLevelInfo> Load(QPoint coord, LiveSeasonalEventPassport& passport);

    LiveSeasonalEventPassport& Event() const { return _passport; }
    ::Difficulty Difficulty() const { return _passport.GetLevelDifficulty(_coord); }
    // The number of the level's card, from 1.
    int LevelNum() const { return _coord.x() + 1; }

    std::shared_ptr<PictureData> PictureInfo() const override { return _passport.GetLevelData(_coord); }
    float Progress() const override { return _passport.Progress().GetLevelProgress(_coord); }
    QString GetSavedGame() const override { return _passport.Progress().GetLevelSaveGame(_coord); }
    void SetSavedGame(const QString& text, float progress) override;
    void ResetCurrentProgress() override { SetSavedGame({}, 0); }
    QString TitleKey() const override { return _passport.TitleKey(); }
    QString EventScreenName() const override { return _passport.EventScreenName(); }
    void OnOpened() override;

private:
    QPoint _coord;
    LiveSeasonalEventPassport& _passport;
};
