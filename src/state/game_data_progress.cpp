// GameData: the way through the levels, the practice levels and the tutorial.

#include "base/format.h"
#include "experiments/feature.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "state/game_data.h"

namespace {

// These texts name values already stored on players' devices; with a changed key the old value
// would no longer be found.
constexpr auto PracticeProgressKey = "multicolor_tutorial_progress";
constexpr auto TutorialProgressKey = "TutorialProgress";
constexpr auto RestartKey = "isrestart";
constexpr auto ContentModeKey = "content_mode";
// Marks the old single line as shared out. A different text here would make the transfer run once
// more for existing players.
constexpr auto CurrentContentMode = "3lines";

// Adding `count` first lets a small negative level wrap from the end: with 10 levels, -1 gives 9,
// 10 gives 0 and 13 gives 3. Anything below -10 gives 0. The 64-bit sum cannot overflow, and a
// count of 0 skips the division.
int Wrapped(int level, int count) {
    const qint64 shifted = std::max<qint64>(0, qint64{level} + count);
    return static_cast<int>(count > 0 ? shifted % count : shifted);
}

} // namespace

int GameData::Progress() {
    return IsMulticolorBasic ? MulticolorBasicProgress() : DifficultyInfo().Progress();
}

void GameData::SetProgress(int value) {
    DifficultyData& entry = DifficultyInfo();
    const int count = entry.LevelsCount();
    // The one-line sequence is not wrapped, only kept from going below 0.
    const int level = entry.IsOneLine() ? std::max(0, value) : Wrapped(value, count);

    if (IsMulticolorBasic || (LevelIsMulticolorBasic() && MulticolorBasicProgress() == entry.Progress())) {
        SetMulticolorBasicProgress(level);
        // Practice never pulls the real sequence back. With the sequence at 5, practice moving
        // from 2 to 3 ends here; with both at 2, the sequence moves to 3 as well.
        if (entry.Progress() >= level) return;
    }
    entry.SetProgress(level);
    // The raw `value` is compared because `level` may already be wrapped: with 10 levels, 10 is
    // stored as 0 and would look like a fresh start.
    if (value == count) {
        entry.SkipBasicLevels();
        OnContentFinished();
    }
}

void GameData::OnContentFinished() {
    if (IsBasic()) {
        SetIsBasicFinished(true);
        // Progress that wrapped to 0 would make HasBasics report levels still to play, so the
        // basics are closed explicitly. They record no content index and send no event.
        SetHasBasics(false);
        return;
    }
    const int count = DifficultyInfo().LevelsCount();
    // Remembers how many levels existed at the finish; CheckContentUpdates later compares this
    // with the new count.
    DifficultyInfo().SetContentIndexReached(count);
    Marketing::Instance().FireAutoEvent("g_content_finish", {.number = count});
}

// A player who had finished everything resumes at the first of the levels that a newer package has added.
void GameData::CheckContentUpdates() {
    DifficultyData& entry = DifficultyInfo();
    const int reached = entry.ContentIndexReached();
    // Someone who finished 100 levels goes on at index 100 once there are 120. A value of 0 means
    // nothing was finished, and one equal to the count means nothing was added.
    if (reached <= 0 || reached >= entry.LevelsCount() || IsBasic()) return;
    entry.CountPassedContent();
    SetProgress(reached);
    // Cleared so that the jump happens once; otherwise each new picture would send the player back
    // to `reached`.
    entry.SetContentIndexReached(0);
    Marketing::Instance().FireAutoEvent("g_content_updated");
}

// Early versions had a single line of levels; its progress is shared out between easy and medium.
void GameData::TransferDifficultiesProgressIfNeed() {
    TransferGameToContinueIfNeed();
    if (customParams.GetText(ContentModeKey) != CurrentContentMode) {
        if (const int singleLine = customParams.GetValue("currentlvl"); singleLine > 0) {
            for (const Difficulty difficulty : {Difficulty::easy, Difficulty::medium}) {
                DifficultyData& entry = DifficultyInfo(difficulty);
                // Each gets half the old progress but keeps its own if that is higher, and stops
                // at its last level. From an old 30, easy at 5 moves to 15 and medium at 20 stays.
                entry.SetProgress(std::min(std::max(singleLine / 2, entry.Progress()), entry.LevelsCount() - 1));
            }
        }
        // Stored even when there was no old progress, so the check is settled after the first run.
        customParams.SetText(ContentModeKey, CurrentContentMode);
    }
    D::Log(D::Tag::Gameplay, Format("PROGRESS SWITCHED: Easy - {0}, Medium - {1}",
                                    GetProgressForLevel(Difficulty::easy), GetProgressForLevel(Difficulty::medium)));
}

void GameData::PrepareForRestart() {
    if (IsBasic()) return;
    // The flag is stored, not held in memory, and the next GetNextPicture uses it up.
    customParams.SetValue(RestartKey, 1);
    SetStartedGame({}, Difficulty::current);
}

std::shared_ptr<PictureData> GameData::GetNextPicture() {
    // A restart must give the same picture again, even if newer content has arrived meanwhile.
    if (customParams.GetValue(RestartKey) == 0) CheckContentUpdates();
    customParams.SetValue(RestartKey, 0);

    DifficultyData& entry = DifficultyInfo();
    // Progress can lie past the end when there are fewer levels than before: 12 with 10 levels
    // becomes 9. Without levels there is no last one to go back to.
    if (const int count = entry.LevelsCount(); count > 0 && Progress() >= count) SetProgress(count - 1);
    return entry.Level(entry.NextLevel());
}

std::shared_ptr<PictureData> GameData::GetPictureFromCollection() {
    // The limited number is written back, so CollectionPictureNum matches the picture returned: 15
    // with 12 levels becomes 11.
    CollectionPictureNum = std::min(CollectionPictureNum, DifficultyInfo().LevelsCount() - 1);
    return DifficultyInfo().Level(CollectionPictureNum);
}

std::shared_ptr<PictureData> GameData::GetPictureByNum(int num, Difficulty difficulty) {
    DifficultyData& entry = DifficultyInfo(difficulty);
    return num < entry.LevelsCount() ? entry.Level(num) : nullptr;
}

bool GameData::HasLevels20Passed() {
    return DifficultyInfo(Difficulty::expert).PassedLevelsCount() > 0 || HasStartedGame(Difficulty::expert);
}

int GameData::MulticolorBasicProgress() const {
    return customParams.GetValue(PracticeProgressKey);
}

void GameData::SetMulticolorBasicProgress(int value) {
    customParams.SetValue(PracticeProgressKey, value);
}

// Negative progress in a multicolour difficulty stands for practice that comes before level 0.
bool GameData::LevelIsMulticolorBasic() {
    return DifficultyInfo().Multicolor() && Progress() < 0;
}

bool GameData::HasMulticolorBasic() {
    if (!FeatureExtensions::Enabled(Feature::MulticolorPractice)) return false;
    const int progress = GetProgressForLevel(Difficulty::multicolor);
    // Practice is on offer in two cases: the real sequence has moved on while practice is still
    // below 0, or it stands at 0 and multicolour was already played.
    return (progress > 0 && MulticolorBasicProgress() < 0) || (progress == 0 && MulticolorPlayed());
}

void GameData::SetHasMulticolorBasic(bool value) {
    SetMulticolorBasicProgress(0);
    DifficultyData& multicolor = DifficultyInfo(Difficulty::multicolor);
    if (multicolor.Progress() < 0) multicolor.SetProgress(0);
    // Both progresses must be set by now, since SetStartedGame compares them to pick the slots.
    // With `value` true and the real sequence at 5, only the practice slot is emptied; at 0 the
    // regular one is too.
    SetStartedGame({}, Difficulty::multicolor, value);
    if (!value) Marketing::Instance().FireAutoEvent("g_multicolor_skip");
}

void GameData::SkipMulticolorBasic() {
    DifficultyData& multicolor = DifficultyInfo(Difficulty::multicolor);
    if (!FeatureExtensions::Enabled(Feature::MulticolorPractice) || multicolor.Progress() >= 0) return;
    // Practice progress is left alone, so if it is below 0, HasMulticolorBasic offers practice
    // again once the real sequence passes 0.
    multicolor.SetProgress(0);
    SetStartedGame({}, Difficulty::multicolor);
}

QPoint GameData::TutorialProgress() const {
    const QStringList parts = customParams.GetText(TutorialProgressKey).split(u'x');
    // "3x2" gives (3, 2). A missing or incomplete text gives (0, 0), which HasTutorial takes as a
    // tutorial still to be played.
    return parts.size() >= 2 ? QPoint(parts[0].toInt(), parts[1].toInt()) : QPoint();
}

void GameData::SetTutorialProgress(QPoint position) {
    customParams.SetText(TutorialProgressKey, Format("{0}x{1}", position.x(), position.y()));
}

void GameData::SetHasTutorial(bool value) {
    // HasTutorial looks only at x: 0 means still to play, 1 means done.
    SetTutorialProgress({value ? 0 : 1, 0});
    SetStartedGame({}, Difficulty::basic);
}

bool GameData::HasBasics() {
    const DifficultyData& basic = DifficultyInfo(Difficulty::basic);
    return basic.Progress() < basic.LevelsCount();
}

void GameData::SetHasBasics(bool value) {
    DifficultyData& basic = DifficultyInfo(Difficulty::basic);
    if (value) {
        basic.ResetProgress();
    } else {
        basic.FinishProgress();
        // Any x above 0 also ends the tutorial, so finishing the basics cannot leave it open.
        SetTutorialProgress({2, 0});
    }
}
