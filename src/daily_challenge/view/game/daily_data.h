#pragma once

#include <QPointer>

#include "daily_challenge/model/pelmora_level_info.h"
#include "daily_challenge/model/pelmora_level_progress.h"
#include "state/hosted_level.h"

namespace Corvane::DailyChallenge {

class DCController;

// The day being played, as GameData holds it. It hands the game its picture and takes the game's saves to the calendar.
class DailyData : public IDailyLevel {
public:
    DailyData(std::shared_ptr<PelmoraLevelInfo> level, std::shared_ptr<PelmoraLevelProgress> record,
              DCController* calendar, DateTime day);

    std::shared_ptr<PictureData> PictureInfo() const override { return info->GetSourceSprite(); }
    float Progress() const override { return progress->GetProgress(); }
    QString GetSavedGame() const override { return progress->ProgressData(); }
    void SetSavedGame(const QString& text, float solved) override;
    void ResetCurrentProgress() override { progress->ResetCurrentProgress(false); }
    QString LevelId() const override { return info->ToString(); }
    QString DateString() const override;

    const std::shared_ptr<PelmoraLevelInfo> info;
    // The very record that the store holds.
    const std::shared_ptr<PelmoraLevelProgress> progress;
    const QPointer<DCController> controller;
    const DateTime date;
};

} // namespace Corvane::DailyChallenge
