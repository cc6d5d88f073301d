/*
 * Draws a day's difficulty at random in proportion to a table of weights, and turns such a table
 * into JSON and back.
 */
#include "daily_challenge/model/dc_benchmark.h"

#include "engine/frame/clock.h"

namespace Corvane::DailyChallenge {

bool DCBenchmark::CanDraw() const {
    // One infinite or NaN weight disqualifies the whole table, as it would spoil the total that
    // GetDifficulty draws from.
    return std::ranges::any_of(DifficultyProbabilities, [](float weight) { return weight > 0; }) &&
           std::ranges::all_of(DifficultyProbabilities, [](float weight) { return std::isfinite(weight); });
}

int DCBenchmark::GetDifficulty() const {
    double total = 0;
    for (const float weight : DifficultyProbabilities) total += std::max(weight, 0.F);
    double left = Random::Range(0.0, total);
    int drawn = 0;
    for (int difficulty = 0; difficulty < std::ssize(DifficultyProbabilities); ++difficulty) {
        if (DifficultyProbabilities[difficulty] <= 0) continue;
        // Noted before the subtraction, so if rounding leaves a remainder the last positive weight
        // wins. With weights 1, 0, 3 and a draw of 2.5, difficulty 0 leaves 1.5, 1 is skipped and
        // 2 is drawn.
        drawn = difficulty;
        left -= DifficultyProbabilities[difficulty];
        if (left <= 0) break;
    }
    return drawn;
}

void to_json(Json& json, const DCBenchmark& benchmark) {
    json = {{"_difficultyProbabilities", benchmark.DifficultyProbabilities},
            {"_name", benchmark.Name},
            {"Name", benchmark.Name}};
}

void from_json(const Json& json, DCBenchmark& benchmark) {
    // Either spelling of the name is accepted, and "_name" wins when both are there.
    benchmark.Name = JsonMember(json, "_name", JsonMember<QString>(json, "Name"));
    benchmark.DifficultyProbabilities = JsonMember<std::vector<float>>(json, "_difficultyProbabilities");
}

} // namespace Corvane::DailyChallenge
