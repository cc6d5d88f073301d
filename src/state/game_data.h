#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPoint>

#include "base/singleton.h"
#include "state/ab_rules.h"
#include "state/completion_progress.h"
#include "state/difficulty_data.h"
#include "state/difficulty_table.h"
#include "state/file_prefs.h"
#include "state/game_mode.h"
#include "state/level_stats_manager.h"
#include "state/one_line_maps.h"
#include "state/passed_pictures_data.h"
#include "state/player_settings.h"
#include "state/second_ticker.h"
#include "state/wallet.h"

// Everything the game remembers about its player, behind one door. The kind of game being played, the settings, the
// wallet and the A/B rules are its bases; on top of them it keeps the progress through the levels and the saved games.
class GameData : public Singleton<GameData>, public GameMode, public PlayerSettings, public Wallet, public AbRules {
public:
    GameData();

    SecondTicker Ticker;
    LevelStatsManager StatsManager;
    ::CompletionProgress CompletionProgress;

    // The balance of a new player, which the economy decides.
    std::function<int()> StartCoinsSource;
    // What the player can start a game in; never empty. With more than one the screens offer a choice.
    std::vector<Difficulty> OfferedDifficulties{Difficulty::multicolor};

    // Start-up.
    void PrepareOneLine(std::function<void()> onComplete, std::function<void()> onFailure);
    // Grants what depends on the A/B groups and brings the progress in line with them.
    void OnAbTestInited();
    // Writes the passed-level files that are still missing; waits for the A/B groups and the first focus.
    void SyncProgress();

    // The game being played.
    bool IsInappRewardAvailable() const;
    int CountHeartsForNewGame();

    // Difficulties.
    DifficultyData& DifficultyInfo(Difficulty difficulty = Difficulty::current);
    static std::vector<Difficulty> AvailableDifficulties() { return Instance().OfferedDifficulties; }
    static std::vector<Difficulty> OneLineNestedDifficulties();
    // Chooses the difficulty for a fresh game: if it holds the game to continue, that game is dropped.
    void SetGameDifficulty(Difficulty difficulty);
    // Switches between separate difficulties and the one-line sequence.
    void ToggleAllowDifficulties(bool enabled);

    // Progress in the current difficulty, or in the multicolour practice levels while those are played.
    int Progress();
    // Wraps round at the end of the levels, which marks the content as finished.
    void SetProgress(int value);
    int GetProgressForLevel(Difficulty difficulty) { return DifficultyInfo(difficulty).Progress(); }

    // A picture of 20 by 20 was passed, or one is begun.
    bool HasLevels20Passed();

    // The multicolour practice levels.
    int MulticolorBasicProgress() const;
    void SetMulticolorBasicProgress(int value);
    bool LevelIsMulticolorBasic();
    bool HasMulticolorBasic();
    void SetHasMulticolorBasic(bool value);
    void SkipMulticolorBasic();

    // The one-colour tutorial and the basic levels after it.
    QPoint TutorialProgress() const;
    void SetTutorialProgress(QPoint position);
    bool HasTutorial() const { return TutorialProgress().x() <= 0; }
    void SetHasTutorial(bool value);
    bool HasBasics();
    void SetHasBasics(bool value);

    // Saved games. An empty text is no game.
    QString GetStartedGameKey(Difficulty difficulty, bool multicolorBasic);
    QString StartedGameData(Difficulty difficulty = Difficulty::current);
    bool HasStartedGame(Difficulty difficulty) { return !StartedGameData(difficulty).isEmpty(); }
    void SetStartedGame(const QString& text, Difficulty difficulty, bool forceMulticolorBasic = false);
    // Saves the running game where it belongs: with its day, with its event, or in the current difficulty's slot.
    void SaveGameProgress(const QString& text, float progress);
    Difficulty GameToContinue() const;
    bool CanContinueGame();
    bool ShouldResumeBasic();
    void PrepareForRestart();

    // Pictures.
    std::shared_ptr<PictureData> GetNextPicture();
    std::shared_ptr<PictureData> GetPictureFromCollection();
    // Null past the difficulty's last level.
    std::shared_ptr<PictureData> GetPictureByNum(int num, Difficulty difficulty);
    // The passed pictures; those of `easy` begin with the basic ones.
    std::unique_ptr<PassedPicturesData> GetLevelsForDifficulty(Difficulty difficulty, bool isOneLine);

    // Adds attempts (or takes them back), records `setTime` if it is the first solve, and returns the result.
    LevelStatistic StatisticForLevel(const QString& id, int incrementAttempts = 0, float setTime = -1);
    // Writes the level statistics now, not half a second after their change.
    void SaveStatistics() { _statistics.Save(); }

    static int ParseInt(const QString& text, int defaultValue);
    // In the device's own format for numbers.
    static float ParseFloat(const QString& text, float defaultValue);
    static QString UppercaseFirst(const QString& text) { return text.left(1).toUpper() + text.mid(1); }

private:
    DifficultyTable& Difficulties();
    void TransferDifficultiesProgressIfNeed();
    void TransferGameToContinueIfNeed();
    void ApplyFirstSessionDefaults();
    void CheckSequenceChanged();
    void WriteSlot(const QString& key, const QString& text);
    void OnContentFinished();
    void CheckContentUpdates();

    FilePrefs _statistics;
    OneLineMaps _oneLevelLineMaps;
    std::optional<DifficultyTable> _difficulties; // built at first use, when the content is open
    QObject _lifetime;
};
