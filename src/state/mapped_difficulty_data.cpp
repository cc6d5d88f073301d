/*
 * Turns a position in one long sequence into a level of a nested difficulty and passes the request
 * on to that difficulty's entry. LevelAt does the translation through the map that ChosenMap
 * settles on at its first call. Passed levels are counted as the base class's own count plus a
 * cached sum over the nested entries. SaveProgress works in the other direction: it spreads the
 * earlier position over the passed lists of the nested difficulties.
 */
#include "state/mapped_difficulty_data.h"

#include <limits>
#include <map>

#include "base/format.h"
#include "experiments/ab_test.h"
#include "experiments/feature.h"
#include "log/d.h"
#include "state/game_data.h"

namespace {

constexpr int DefaultMap = 1;
// The number of the test group is added to this, so group 0 plays map 2 and group 3 plays map 5.
// OneLineMaps clamps an index past its last map.
constexpr int FirstSequenceTestMap = 2;

} // namespace

MappedDifficultyData::MappedDifficultyData(GameData& game, DifficultyDescription description, OneLineMaps& maps)
    : DifficultyData(game, std::move(description)), _maps(maps) {}

QString MappedDifficultyData::Loc() {
    return LevelAt(Progress()).difficulty.Loc();
}

Difficulty MappedDifficultyData::Difficulty() {
    return LevelAt(Progress()).difficulty.Difficulty();
}

int MappedDifficultyData::LevelsCount() const {
    // The sequence sets no upper limit on positions; the length of one lap is MaxLevelIndex.
    return std::numeric_limits<int>::max();
}

int MappedDifficultyData::MaxLevelIndex() {
    return _maps.Length(ChosenMap());
}

std::shared_ptr<PictureData> MappedDifficultyData::Level(int position) {
    const auto [difficulty, level] = LevelAt(position);
    return difficulty.Level(level);
}

std::optional<PMLevelData> MappedDifficultyData::LevelData(int position) {
    const auto [difficulty, level] = LevelAt(position);
    return difficulty.LevelData(level);
}

QImage MappedDifficultyData::LevelTexture(int position) {
    const auto [difficulty, level] = LevelAt(position);
    return difficulty.LevelTexture(level);
}

int MappedDifficultyData::PassedLevelsCount() {
    // With 10 from the base class and 3, 0, 5, 0, 0 from the nested entries, the answer is 18. The
    // nested sum is kept, so a level added to a nested entry later does not change it until
    // ModeToggled drops it.
    if (!_diffLevelsPassed) {
        _diffLevelsPassed = 0;
        for (const auto nested : NestedDifficulties) {
            DifficultyData& difficulty = _game.DifficultyInfo(nested);
            const int passed = difficulty.PassedLevelsCount();
            D::Log(Format("[Game Progress] Progress exists {0} for difficulty {1}", passed, difficulty.Name()));
            *_diffLevelsPassed += passed;
        }
    }
    return DifficultyData::PassedLevelsCount() + *_diffLevelsPassed;
}

bool MappedDifficultyData::IsFirstLap() {
    return Progress() < MaxLevelIndex();
}

void MappedDifficultyData::ModeToggled() {
    _diffLevelsPassed.reset();
    NextLevel();
}

bool MappedDifficultyData::IsLevelPassed(int position) {
    if (position < 0) return false;
    const auto [difficulty, level] = LevelAt(position);
    return difficulty.IsLevelPassed(level);
}

int MappedDifficultyData::CountPassedLevels(::Difficulty difficulty) {
    DifficultyData& nested = _game.DifficultyInfo(difficulty);
    // A one-line entry would forward the question again, and this entry would do so without end,
    // so it counts as 0.
    return nested.IsOneLine() ? 0 : nested.CountPassedLevels(difficulty);
}

int MappedDifficultyData::PassedLevelIndexToLevel(int index, ::Difficulty difficulty) {
    DifficultyData& nested = _game.DifficultyInfo(difficulty);
    return nested.IsOneLine() ? 0 : nested.PassedLevelIndexToLevel(index, difficulty);
}

void MappedDifficultyData::TryAppendProgress() {
    // Only positions of the first lap are recorded: on a map of 100 positions, 99 still is and 100
    // is not.
    if (!IsFirstLap()) return;
    const auto [difficulty, level] = LevelAt(Progress());
    difficulty.AppendLevel(level);
}

void MappedDifficultyData::SaveProgress() {
    // The earlier progress was made on the map of the player's group in the one-line test.
    using enum AB::ab_one_level_line;
    const auto group = ABTest<AB::ab_one_level_line>::Group();
    // The old position is spread over the difficulties before the progress is marked saved or
    // reset.
    SyncProgressFromLevelMap(PrevProgress(), group == ab_one_level_line2_new_users_on ? 1 : 0);
    MarkProgressSaved();
    if (group == ab_one_level_line_new_users_on) ResetProgress();
}

void MappedDifficultyData::SyncProgressFromLevelMap(int count, int mapIndex) {
    D::Log(Format("[Game Progress] - Copy one line progress({0}) to file of line {1}", count, mapIndex));
    // Grouped by the address of the entry, so DifficultyInfo must return the same object for the
    // same difficulty. Map order is kept within a group: basic 0, easy 0, basic 1 become {0, 1}
    // and {0}.
    std::map<const DifficultyData*, std::vector<int>> passed;
    for (int position = 0; position < std::min(count, _maps.Length(mapIndex)); ++position) {
        const LevelMapItem item = _maps.ItemAt(mapIndex, position);
        passed[&_game.DifficultyInfo(item.difficulty)].push_back(item.levelIndex);
    }
    for (const auto nested : NestedDifficulties) {
        DifficultyData& difficulty = _game.DifficultyInfo(nested);
        // An entry with saved progress keeps it. One that the map did not reach gets an empty
        // list, and so is initialised too.
        if (!difficulty.ProgressSaved()) difficulty.InitProgress(passed[&difficulty]);
    }
}

int MappedDifficultyData::ChosenMap() {
    if (!_levelMapIndex) {
        _levelMapIndex = FeatureExtensions::Enabled(Feature::AbSequence)
                             ? FirstSequenceTestMap + static_cast<int>(ABTest<AB::ab_sequence>::Group())
                             : DefaultMap;
    }
    return *_levelMapIndex;
}

MappedDifficultyData::NestedLevel MappedDifficultyData::LevelAt(int position) {
    const LevelMapItem item = _maps.ItemAt(ChosenMap(), position);
    return {_game.DifficultyInfo(item.difficulty), item.levelIndex};
}
