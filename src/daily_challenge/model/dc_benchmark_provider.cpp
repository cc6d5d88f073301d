/*
 * Picks the weight table for a player from the counts of recent completions. The constructor lays
 * the values in Prefs over the authored ones. The first GetBenchmark then asks the remote config
 * through GetConfigValues, which writes the outcome back to Prefs for the next start. After that,
 * a choice depends only on the counts and the values in memory.
 */
#include "daily_challenge/model/dc_benchmark_provider.h"

#include <numeric>

#include "base/format.h"
#include "daily_challenge/model/stored_text.h"
#include "experiments/pelmora_config_controller.h"
#include "log/d.h"
#include "store/prefs.h"

namespace Corvane::DailyChallenge {

namespace {

constexpr auto BenchmarksKey = "DAILY_CHALLENGE_BENCHMARKS";
constexpr auto TresholdKey = "DAILY_CHALLENGE_BENCHMARK_TRESHOLD";
constexpr auto UnknownBenchmarkKey = "DAILY_CHALLENGE_UNKNOWN_BENCHMARK";

constexpr auto BenchmarkTresholdName = "dc_benchmark";
constexpr std::array BenchmarkNames{"dc_easy", "dc_medium", "dc_hard"};
constexpr auto UnknownBenchmarkName = "dc_unknown";
constexpr int MinCompleted = 3;

// Tries the remote weights for this name and keeps the current ones if nothing can be drawn from
// the result. The benchmark takes `name` in both cases.
DCBenchmark Refreshed(const QString& name, const DCBenchmark& current) {
    DCBenchmark remote{name, PelmoraConfigController::GetCustomConfigValue(name, current.DifficultyProbabilities)};
    return remote.CanDraw() ? remote : DCBenchmark{name, current.DifficultyProbabilities};
}

} // namespace

DCBenchmarkProvider::DCBenchmarkProvider(Values authored) : _values(std::move(authored)) {
    Prefs& prefs = Prefs::Instance();
    _values.treshold = prefs.GetJson<float>(TresholdKey).value_or(_values.treshold);
    const auto stored = prefs.GetJson<std::vector<DCBenchmark>>(BenchmarksKey);
    // The stored list is taken whole or not at all: one unusable table or a wrong count leaves all
    // the authored benchmarks in place.
    if (stored && stored->size() == BenchmarkNames.size() && std::ranges::all_of(*stored, &DCBenchmark::CanDraw)) {
        _values.benchmarks = *stored;
    }
    if (const auto unknown = prefs.GetJson<DCBenchmark>(UnknownBenchmarkKey); unknown && unknown->CanDraw()) {
        _values.unknown = *unknown;
    }
}

DCBenchmark DCBenchmarkProvider::GetBenchmark(std::span<const int> counts) {
    if (!_gotConfig) GetConfigValues();
    // Counts of 1, 1, 0 add up to 2, which is below MinCompleted, so the unknown benchmark is
    // used.
    if (_values.benchmarks.empty() || std::reduce(counts.begin(), counts.end()) < MinCompleted) return _values.unknown;
    // GetMainDifficulty can return an index past the benchmarks, so it is held to the last: with
    // three benchmarks, difficulty 3 uses number 2.
    return _values.benchmarks[std::min(GetMainDifficulty(counts), _values.benchmarks.size() - 1)];
}

void DCBenchmarkProvider::GetConfigValues() {
    // The loop below indexes one benchmark for each name. On this early return _gotConfig stays
    // false, so the next GetBenchmark tries again.
    if (_values.benchmarks.size() < BenchmarkNames.size()) {
        return D::LogError(D::Tag::Config, Format("Error occured while getting config: {0}. \n{1}",
                                                  "Too few benchmarks", "DCBenchmarkProvider.GetConfigValues ()"));
    }
    _gotConfig = true;
    for (size_t i = 0; i < BenchmarkNames.size(); ++i) {
        _values.benchmarks[i] = Refreshed(BenchmarkNames[i], _values.benchmarks[i]);
    }
    _values.treshold = PelmoraConfigController::GetConfigValue<float>(BenchmarkTresholdName, _values.treshold);
    _values.unknown = Refreshed(UnknownBenchmarkName, _values.unknown);

    Prefs& prefs = Prefs::Instance();
    prefs.SetString(TresholdKey, StoredText::Write(_values.treshold));
    prefs.SetString(BenchmarksKey, StoredText::Write(_values.benchmarks));
    prefs.SetString(UnknownBenchmarkKey, StoredText::Write(_values.unknown));
}

size_t DCBenchmarkProvider::GetMainDifficulty(std::span<const int> counts) const {
    size_t main = counts.size();
    // Starting at 1 keeps a count of 0 from becoming the main one while the threshold is below 1.
    // If no count qualifies, counts.size() is returned.
    int mainCount = 1;
    for (size_t difficulty = 0; difficulty < counts.size(); ++difficulty) {
        const int count = counts[difficulty];
        // Each count is compared with that of the main difficulty so far. With a threshold of 0.2
        // and counts 10, 9, 7, difficulty 1 takes over because 9/10 is at least 0.8, but 2 does
        // not, as 7/9 is about 0.78.
        if (count >= mainCount || static_cast<float>(count) / static_cast<float>(mainCount) >= 1 - _values.treshold) {
            main = difficulty;
            mainCount = count;
        }
    }
    return main;
}

} // namespace Corvane::DailyChallenge
