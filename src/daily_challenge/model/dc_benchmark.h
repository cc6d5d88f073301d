#pragma once

#include <vector>

#include "base/json.h"

namespace Corvane::DailyChallenge {

// A named table of weights by which a day's difficulty is drawn. The weights are indexed by difficulty, and need not
// add up to 1.
struct DCBenchmark {
    // Some weight is above 0.
    bool CanDraw() const;
    // Never a difficulty whose weight is 0 or less, unless all are.
    int GetDifficulty() const;

    QString Name;
    std::vector<float> DifficultyProbabilities;
};

void to_json(Json& json, const DCBenchmark& benchmark);
void from_json(const Json& json, DCBenchmark& benchmark);

} // namespace Corvane::DailyChallenge
