#pragma once

#include "events/model/event_info.h"
#include "events/model/live_seasonal_event_passport.h"

// A map event, made from remote configuration: one path of existing levels with medals along it. Its containers are
// the medals, but all of its levels are in container 0.
class UniversalSeasonalEventPassport : public LiveSeasonalEventPassport {
public:
    static constexpr int MedalsCount = 18;

    UniversalSeasonalEventPassport(EventInfo info, const std::shared_ptr<const LiveEventSettings>& common,
                                   QString builtInIcon);

    // 0 for bronze, 1 for silver, 2 for gold; nothing for any other code.
    static std::optional<int> MedalRank(const QString& code);
    // The sets repeat after the last. Empty for an unknown code.
    static QString GetMedalForId(int id, const QString& code);
    // Ids beyond the sets share the first name.
    static QString GetLocKeyForMedal(int id);

    const std::vector<EventInfo::Award>& Awards() const { return _info.Awards; }
    // The one authored for this id, else the event's gold medal.
    QString Icon() const override { return _builtInIcon.isEmpty() ? GetMedalForId(_info.Id, "g") : _builtInIcon; }

    QString TitleKeyAw() const override { return "liveops_awards_map_" + GetLocKeyForMedal(_info.Id); }
    QString EventScreenName() const override { return "Map Screen"; }
    EventState State() override;
    DateTime StartDate() const override { return _info.StartDate; }
    DateTime ExpirationDate() const override { return _info.EndDate; }
    bool TutorialShown() const override;
    void SetTutorialShown(bool value) override;

    int GetLevelContainersCount() const override { return static_cast<int>(Awards().size()); }
    int GetLevelsCountInContainer(int num) const override;
    QString GetFinalImage(int index) const override;
    QString GetGifAnimation(int) const override { return {}; }
    bool HasLevel(QPoint coord) const override { return GetLevelData(coord) != nullptr; }
    std::shared_ptr<PictureData> GetLevelData(QPoint coord) const override;
    Difficulty GetLevelDifficulty(QPoint coord) const override;
    EventReward GetReward(int container) const override;

protected:
    bool HasAnnouncements() const override { return false; }

private:
    EventInfo::Level LevelAt(QPoint coord) const;

    EventInfo _info;
    QString _builtInIcon;
};
