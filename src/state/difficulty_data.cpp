/*
 * Finds one difficulty's levels in the content package and keeps two accounts of the player's
 * progress: counters in the game's customParams, and files that list the passed levels in order.
 * Questions about passed levels go through PassedFiles, which first copies the counters into files
 * if that was never done, and fall back on the counters when the files give no answer. AppendLevel
 * records nothing until that copy has succeeded. The multicolour variant redirects numbers past
 * its last level to earlier ones.
 */
#include "state/difficulty_data.h"

#include <numeric>

#include "base/format.h"
#include "log/d.h"
#include "picture/picture_data.h"
#include "state/game_data.h"

namespace {

constexpr int LevelRecord = 1;
constexpr int TextureRecord = 2;
constexpr int BasicLevelWidth = 5;

std::vector<int> FirstLevels(int count) {
    std::vector<int> levels(count);
    std::iota(levels.begin(), levels.end(), 0);
    return levels;
}

} // namespace

DifficultyData::DifficultyData(GameData& game, DifficultyDescription description)
    : _game(game), _description(std::move(description)), _files(_description.name) {}

int DifficultyData::LevelsCount() const {
    return static_cast<int>(
        PMDataLoader::Instance().CategoryCount(Format("PMG/1/{0}/{1}", _description.code, LevelRecord)));
}

std::shared_ptr<PictureData> DifficultyData::Level(int num) {
    auto picture = std::make_shared<PictureData>(LevelData(num), LevelTexture(num));
    picture->Crosses = Crosses();
    picture->Multicolor = Multicolor();
    // A multicolour picture's id may name another difficulty, whose share of crosses then applies;
    // an unknown one keeps this entry's share.
    if (!GeneralDifficulty()) {
        const auto own = PictureData::GetDifficultyFromId(picture->Id());
        if (own != Difficulty::unknown) picture->Crosses = _game.DifficultyInfo(own).Crosses();
    }
    return picture;
}

std::optional<PMLevelData> DifficultyData::LevelData(int num) {
    return PMDataLoader::Instance().ResourceLevelData(ResourceName(LevelRecord, num));
}

QImage DifficultyData::LevelTexture(int num) {
    return PMDataLoader::Instance().ResourceTexture(ResourceName(TextureRecord, num));
}

QString DifficultyData::ResourceName(int recordType, int num) const {
    // Levels count from 0 and the package from 1: level 0 of code 2 is "PMG/1/2/1/1" and its
    // texture "PMG/1/2/2/1". The number is widened first so that adding 1 cannot overflow an int.
    return Format("PMG/1/{0}/{1}/{2}", _description.code, recordType, qint64{num} + 1);
}

int DifficultyData::Progress() const {
    return Counter({});
}
void DifficultyData::SetProgress(int value) {
    SetCounter({}, value);
}
int DifficultyData::SkippedCount() const {
    return Counter("_skipped");
}
void DifficultyData::SetSkippedCount(int value) {
    SetCounter("_skipped", value);
}
int DifficultyData::PrevProgress() const {
    return Counter("_prev");
}
void DifficultyData::SetPrevProgress(int value) {
    SetCounter("_prev", value);
}
bool DifficultyData::ProgressSaved() const {
    return Counter("_saved") > 0;
}
void DifficultyData::MarkProgressSaved() {
    SetCounter("_saved", 1);
}

// The counters share one key and differ by suffix: "currentlvlEasy" holds the current level and
// "currentlvlEasy_skipped" the skipped count.
int DifficultyData::Counter(const QString& suffix) const {
    return _game.customParams.GetValue(_description.progressKey + suffix);
}

void DifficultyData::SetCounter(const QString& suffix, int value) {
    _game.customParams.SetValue(_description.progressKey + suffix, value);
}

int DifficultyData::ContentIndexReached() const {
    return _game.customParams.GetValue("contentfinished_forlvl_" + SavegameSuffix());
}

void DifficultyData::SetContentIndexReached(int value) {
    _game.customParams.SetValue("contentfinished_forlvl_" + SavegameSuffix(), value);
}

int DifficultyData::PassedLevelsCount() {
    // At level 10, with 40 passed before the last reset and 3 skipped, this gives 47. Once the
    // content was finished the full level count stands in for the current level, which then
    // belongs to a later lap.
    return (ContentIndexReached() != 0 ? LevelsCount() : Progress()) + PrevProgress() - SkippedCount();
}

bool DifficultyData::IsFirstLap() {
    return _game.IsBasic() ? !_game.IsBasicFinished() : ContentIndexReached() == 0;
}

int DifficultyData::NextLevel() {
    const int from = _game.Progress();
    // On later laps the levels are passed already, and stepping over them would run to the end.
    if (!IsFirstLap()) return from;

    // From level 4, with 4 and 5 passed and 6 not, progress moves to 6 and the skipped count grows
    // by 2, so PassedLevelsCount does not rise for levels that were merely stepped over.
    int level = from;
    while (level < MaxLevelIndex() && IsLevelPassed(level)) ++level;
    if (level == from) return from;

    _game.SetProgress(level);
    SetSkippedCount(SkippedCount() + level - from);
    D::Log(Format("[Game Progress] Skip {0} levels for {1}", level - from, Name()));
    return _game.Progress();
}

void DifficultyData::ResetProgress() {
    // Must come before the zero is written, or the progress of this lap would be lost from the
    // total.
    CountPassedContent();
    SetProgress(0);
}

void DifficultyData::CountPassedContent() {
    SetPrevProgress(PrevProgress() + Progress());
}

void DifficultyData::FinishProgress() {
    // The gap is measured before progress moves. With a maximum of 100 and progress 60, 40 levels
    // count as skipped, which offsets the jump in PassedLevelsCount.
    SetSkippedCount(SkippedCount() + MaxLevelIndex() - Progress());
    SetProgress(MaxLevelIndex());
}

// Where a file cannot be read, the counters answer: the levels were then passed in their own order.
bool DifficultyData::IsLevelPassed(int level) {
    return level >= 0 && PassedFiles().IsLevelPassed(level).value_or(level < Progress());
}

int DifficultyData::CountPassedLevels(::Difficulty) {
    return PassedFiles().CountPassedLevels().value_or(CountedPassedLevels());
}

int DifficultyData::PassedLevelIndexToLevel(int index, ::Difficulty) {
    return PassedFiles().PassedLevelIndexToLevel(index).value_or(index);
}

int DifficultyData::CountedPassedLevels() const {
    // On a second lap at level 7, after 100 levels were finished, the answer is 100 and not 7. The
    // upper bound keeps it within the levels that the package has now.
    return std::clamp(std::max(ContentIndexReached(), Progress()), 0, LevelsCount());
}

PassedLevelFiles& DifficultyData::PassedFiles() {
    if (!ProgressSaved() && !_files.Exist()) SaveProgress();
    return _files;
}

void DifficultyData::TryAppendProgress() {
    if (IsFirstLap()) AppendLevel(Progress());
}

bool DifficultyData::AppendLevel(int level) {
    // ProgressSaved is asked before IsLevelPassed, because the latter may itself write the files
    // from the counters.
    if (level < 0 || !ProgressSaved() || IsLevelPassed(level)) return false;
    // A lost file must not start again with this one level, or the earlier pictures would leave the collection.
    if (!_files.Exist() && !_files.WriteMissing(FirstLevels(CountedPassedLevels()))) return false;
    if (!_files.Append(level)) return false;
    D::Log(Format("[Game Progress] - Add {0} to progress file of {1}", level, Name()));
    return true;
}

void DifficultyData::SyncProgress() {
    if (!ProgressSaved()) return SaveProgress();
    _files.Mend(MaxLevelIndex());
}

void DifficultyData::SaveProgress() {
    const int passed = CountedPassedLevels();
    D::Log(Format("[Game Progress] - Copy {0} progress({1}) to file", Name(), passed));
    InitProgress(FirstLevels(passed));
}

void DifficultyData::InitProgress(const std::vector<int>& passedLevels) {
    // Files that outlived the counters, as when the settings were lost, keep the levels that they hold.
    std::vector<int> levels = _files.ReadPassedList();
    // Levels already in the files keep their places: {4, 1} joined with {0, 1, 2} gives {4, 1, 0,
    // 2}.
    for (const int level : passedLevels)
        if (std::ranges::find(levels, level) == levels.end()) levels.push_back(level);
    // The mark is set only after a successful write, so a failed copy can be tried again.
    if (_files.Write(levels)) MarkProgressSaved();
}

int MulticolorDifficultyData::PassedLevelsCount() {
    return std::max(0, ContentIndexReached() + Progress() + PrevProgress());
}

std::optional<PMLevelData> MulticolorDifficultyData::LevelData(int num) {
    return DifficultyData::LevelData(ConvertLevelNum(num));
}

QImage MulticolorDifficultyData::LevelTexture(int num) {
    return DifficultyData::LevelTexture(ConvertLevelNum(num));
}

// With 5 basic levels and nothing counted before, progress becomes 5 and the previous progress -5.
// They cancel out in PassedLevelsCount, so the levels left out are not counted as passed.
void MulticolorDifficultyData::SkipBasicLevels() {
    const int basics = BasicCount();
    SetProgress(basics);
    SetPrevProgress(PrevProgress() - basics);
}

int MulticolorDifficultyData::ConvertLevelNum(int num) {
    const int count = LevelsCount();
    if (num < count || count == 0) return num;
    const int basics = BasicCount();
    // With 100 levels of which 5 are basic, 100 maps to 5, 194 to 99 and 195 to 5 again. The
    // divisor stays positive because BasicCount is below the level count whenever there are
    // levels.
    return basics + (num - count) % (count - basics);
}

// 0 when no level is wider, so that there is always something to cycle over.
int MulticolorDifficultyData::BasicCount() {
    for (int num = 0; num < LevelsCount(); ++num) {
        // The numbers here are within the package, so the base's record is read without
        // conversion. A level that cannot be read is passed over like a basic one.
        const auto level = DifficultyData::LevelData(num);
        if (level && level->Width > BasicLevelWidth) return num;
    }
    return 0;
}
