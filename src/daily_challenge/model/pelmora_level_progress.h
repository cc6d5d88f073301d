#pragma once

#include <optional>

#include "daily_challenge/model/daily_level.h"
#include "picture/picture_progress_data.h"

namespace Corvane::DailyChallenge {

// The progress of a day, with its saved board. A day that was solved once stays complete through any replay.
class PelmoraLevelProgress : public IDailyLevelProgress {
public:
    explicit PelmoraLevelProgress(float progress = 0) : _progress(progress) {}
    static std::shared_ptr<PelmoraLevelProgress> FromJson(const Json& json);
    Json ToJson() const override;
    // "50%".
    QString ToString() const;

    bool IsComplete() const override { return _complete || _progress >= 1; }
    bool IsStarted() const override { return _progress > 0; }
    float GetProgress() const override { return _progress; }
    void ResetCurrentProgress(bool resetCompletion) override;

    // Any progress but a negative one marks the day as started. An empty text drops the saved board.
    void SaveLevelProgress(const QString& data, float progress);
    const QString& ProgressData() const { return _progressData; }
    // The saved board as it was first read, with its picture; null when there is none.
    const PictureProgressData* PictureProgress() const;
    // The picture of the game in progress; null when there is none.
    QImage LoadedSprite() const;

private:
    float _progress;
    bool _complete = false;
    QString _progressData;
    mutable std::optional<PictureProgressData> _pictureProgress;
};

} // namespace Corvane::DailyChallenge
