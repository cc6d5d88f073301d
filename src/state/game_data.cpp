/*
 * Connects the game's stored state to start-up and marketing events, and looks up difficulties and
 * level statistics. Progress is reached through DifficultyInfo, whose first call builds the
 * difficulty table and brings over progress from older saves. SyncProgress needs both the A/B
 * groups and a started app, so it is called from OnAbTestInited and from a marketing signal, and
 * returns early until both conditions hold. One-line progress is a position in a particular order
 * of levels, so a changed A/B sequence resets it.
 */
#include "state/game_data.h"

#include <QLocale>

#include "engine/io/paths.h"
#include "experiments/ab_test.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "native/app_events.h"

// The maps are given a lookup function, not an entry: the difficulty table does not exist yet, and
// it takes `_oneLevelLineMaps` itself when it is built.
GameData::GameData()
    : Wallet(customParams),
      _statistics(Paths::Data("level_statistics.txt")),
      _oneLevelLineMaps([this](Difficulty difficulty) -> DifficultyData& { return DifficultyInfo(difficulty); }) {
    Marketing::Instance().OnFirstSession.Connect(&_lifetime, [this] { ApplyFirstSessionDefaults(); });
    Marketing::Instance().OnSyncProgress.Connect(&_lifetime, [this] { SyncProgress(); });
    Marketing::Instance().OnDisableAllActivity.Connect(&_lifetime,
                                                       [this](bool off) { customParams.SetWritesDisabled(off); });
    _oneLevelLineMaps.OnReplaced.Connect(&_lifetime, [this] {
        if (!FeatureExtensions::Enabled(Feature::OneLevelLine)) DifficultyInfo(Difficulty::one_line).ResetProgress();
    });
}

void GameData::PrepareOneLine(std::function<void()> onComplete, std::function<void()> onFailure) {
    _oneLevelLineMaps.Prepare(std::move(onComplete), std::move(onFailure));
}

void GameData::ApplyFirstSessionDefaults() {
    SetIsNoVibroSwitchMode(true);
    SetNewAwards(0);
    SetAllowDifficulties(false);
}

void GameData::OnAbTestInited() {
    InitFreeHints();
    // StartCoinsSource is set from outside, and calling an empty std::function throws, so without
    // a source the balance is left alone.
    if (StartCoinsSource) InitCoinsBalance(StartCoinsSource());
    SyncProgress();
    CheckSequenceChanged();
    Marketing::Instance().CheckRewarded();
}

void GameData::SyncProgress() {
    if (!AppEvents::Instance().AbTestsInited || !Marketing::Instance().AppStarted()) return;
    // Until a choice is stored, the mode follows the experiment: one-line when OneLevelLine is
    // enabled, separate difficulties otherwise.
    if (!HasChosenAllowDifficulties()) SetAllowDifficulties(!FeatureExtensions::Enabled(Feature::OneLevelLine));
    for (const Difficulty difficulty : AvailableDifficulties()) DifficultyInfo(difficulty).SyncProgress();
    if (AllowDifficulties()) DifficultyInfo(Difficulty::basic).SyncProgress();
}

// A position in one group's sequence means nothing in another's.
void GameData::CheckSequenceChanged() {
    if (!FeatureExtensions::Enabled(Feature::AbSequence)) return;
    const QString group = ABTest<AB::ab_sequence>::GroupName();
    // An empty saved group means that none was recorded yet, so existing progress is kept. Only a
    // change between two known groups, such as "a" to "b", resets it.
    if (!SavedAbSequence().isEmpty() && SavedAbSequence() != group)
        DifficultyInfo(Difficulty::one_line).ResetProgress();
    // Stored after the comparison; stored earlier, it would hide the change.
    SetSavedAbSequence(group);
}

bool GameData::IsInappRewardAvailable() const {
    return FeatureExtensions::Enabled(Feature::InApps) && !IsMyCollectionGame;
}

int GameData::CountHeartsForNewGame() {
    return HeartsFor(DifficultyInfo().Difficulty());
}

DifficultyData& GameData::DifficultyInfo(Difficulty difficulty) {
    // `current` is resolved at each call, so the same call can give another entry once
    // CurrentDifficulty changes.
    return Difficulties()[difficulty == Difficulty::current ? CurrentDifficulty : difficulty];
}

DifficultyTable& GameData::Difficulties() {
    if (!_difficulties) {
        // The table must exist before the transfer, which calls DifficultyInfo and so comes back
        // into this method. The other way round, the two would call each other without end.
        _difficulties.emplace(*this, _oneLevelLineMaps);
        TransferDifficultiesProgressIfNeed();
    }
    return *_difficulties;
}

std::vector<Difficulty> GameData::OneLineNestedDifficulties() {
    return {MappedDifficultyData::NestedDifficulties.begin(), MappedDifficultyData::NestedDifficulties.end()};
}

void GameData::ToggleAllowDifficulties(bool enabled) {
    SetAllowDifficulties(enabled);
    const Difficulty played = CurrentDifficulty;
    // Each steps over the levels passed in the other mode, and does so through the current difficulty's progress.
    for (const Difficulty difficulty : enabled ? OneLineNestedDifficulties() : std::vector{Difficulty::one_line}) {
        CurrentDifficulty = difficulty;
        DifficultyInfo().ModeToggled();
    }
    // CurrentDifficulty was only borrowed for the loop; without this the player would be left in
    // the last difficulty visited.
    CurrentDifficulty = played;
}

std::unique_ptr<PassedPicturesData> GameData::GetLevelsForDifficulty(Difficulty difficulty, bool isOneLine) {
    std::vector difficulties{difficulty};
    if (difficulty == Difficulty::easy) difficulties.insert(difficulties.begin(), Difficulty::basic);
    return std::make_unique<PassedPicturesData>(*this, difficulties, isOneLine);
}

// With the default arguments this is a plain read. An empty id gives zeros and leaves the store
// untouched.
LevelStatistic GameData::StatisticForLevel(const QString& id, int incrementAttempts, float setTime) {
    if (id.isEmpty()) return {};
    const LevelStatistic before = _statistics.GetStat(id);
    LevelStatistic statistic = before;
    statistic.Attempts += incrementAttempts;
    // Only the first solve counts: 42.5 is stored over 0, and a later 30 changes nothing. The
    // default of -1 records no time.
    if (setTime > 0 && statistic.TimeFirst <= 0) statistic.TimeFirst += setTime;
    // An unchanged statistic is not handed back, so reading one does not cause the file to be
    // rewritten.
    if (statistic != before) _statistics.SetStat(id, statistic);
    return statistic;
}

int GameData::ParseInt(const QString& text, int defaultValue) {
    bool isNumber = false;
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text
    // or an overflow gives the default.
    const int value = text.toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

float GameData::ParseFloat(const QString& text, float defaultValue) {
    bool isNumber = false;
    const float value = QLocale().toFloat(text, &isNumber);
    return isNumber ? value : defaultValue;
}
