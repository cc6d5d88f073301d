#pragma once

#include <span>

#include "daily_challenge/model/dc_benchmark.h"

namespace Corvane::DailyChallenge {

// Chooses the benchmark that suits what the player has been solving lately. Remote values replace the stored ones,
// which replace the authored ones; weights from which nothing can be drawn replace nothing.
class DCBenchmarkProvider {
public:
    struct Values {
        std::vector<DCBenchmark> benchmarks; // easy, medium, hard
        DCBenchmark unknown;                 // for a player with too few recent completions
        // A harder difficulty takes over when its count falls short by no more than this share.
        float treshold = 0.2F;
    };

    explicit DCBenchmarkProvider(Values authored);

    // `counts` holds the recent completions by difficulty.
    DCBenchmark GetBenchmark(std::span<const int> counts);

private:
    void GetConfigValues();
    size_t GetMainDifficulty(std::span<const int> counts) const;

    Values _values;
    bool _gotConfig = false;
};

} // namespace Corvane::DailyChallenge
