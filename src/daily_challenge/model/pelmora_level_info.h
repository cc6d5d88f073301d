#pragma once

#include <optional>

#include "base/date_time.h"
#include "daily_challenge/model/daily_level.h"
#include "daily_challenge/model/dc_benchmark.h"
#include "picture/picture_data.h"

namespace Corvane::DailyChallenge {

// The level of a day: the difficulty that was drawn for it, once, and the benchmark that it was drawn from.
class PelmoraLevelInfo : public IDailyLevelInfo {
public:
    PelmoraLevelInfo(DateTime day, int difficulty, std::optional<DCBenchmark> benchmark)
        : Date(day), Difficulty(difficulty), UsedBenchmark(std::move(benchmark)) {}
    // Throws when the record has no date.
    static std::shared_ptr<PelmoraLevelInfo> FromJson(const Json& json);
    Json ToJson() const override;

    // The level's id in statistics and analytics: "Pic_2021_3_5_1".
    QString ToString() const;
    // A fresh picture; null when the content has none.
    std::shared_ptr<PictureData> GetSourceSprite() const;
    QImage GetLevelIcon() const override;

    const DateTime Date;
    const int Difficulty;
    const std::optional<DCBenchmark> UsedBenchmark;
};

} // namespace Corvane::DailyChallenge
