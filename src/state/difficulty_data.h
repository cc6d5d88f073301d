#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QImage>
#include <QString>

#include "content/pm_data_loader.h"
#include "picture/difficulty.h"
#include "state/passed_level_files.h"

class GameData;
class PictureData;

// The fixed facts of one difficulty.
struct DifficultyDescription {
    Difficulty difficulty;
    QString name;
    QString loc; // the localisation key of its title
    int size;    // the board's edge in cells, -1 when it varies
    int code;    // its number in the names of the content package
    QString progressKey;
    QString savegameSuffix;
    float crosses = 0; // the share of empty cells that a new game shows crossed
};

// One entry of the difficulty table. It knows where its levels lie in the content package, how far the player has
// come, and which levels were passed. Levels are numbered from 0.
class DifficultyData {
public:
    DifficultyData(GameData& game, DifficultyDescription description);
    virtual ~DifficultyData() = default;

    const QString& Name() const { return _description.name; }
    int Size() const { return _description.size; }
    float Crosses() const { return _description.crosses; }
    const QString& SavegameSuffix() const { return _description.savegameSuffix; }
    virtual QString Loc() { return _description.loc; }
    virtual ::Difficulty Difficulty() { return _description.difficulty; }
    virtual bool Multicolor() const { return false; }
    virtual bool IsOneLine() const { return false; }
    virtual bool GeneralDifficulty() const { return !Multicolor(); }

    // The levels. One that the package lacks gives an empty picture, no record and a null image.
    virtual int LevelsCount() const;
    virtual int MaxLevelIndex() { return LevelsCount(); }
    virtual std::shared_ptr<PictureData> Level(int num);
    virtual std::optional<PMLevelData> LevelData(int num);
    virtual QImage LevelTexture(int num);

    // The current level.
    int Progress() const;
    void SetProgress(int value);
    // Levels stepped over.
    int SkippedCount() const;
    void SetSkippedCount(int value);
    // Levels passed before the progress was last reset.
    int PrevProgress() const;
    void SetPrevProgress(int value);
    // The level count at the moment the last level was finished; 0 while levels remain.
    int ContentIndexReached() const;
    void SetContentIndexReached(int value);
    // The passed-level files have been written.
    bool ProgressSaved() const;

    virtual int PassedLevelsCount();
    virtual bool IsFirstLap();
    // Steps the game's progress over the levels that are already passed, and returns it.
    int NextLevel();
    virtual void ModeToggled() { NextLevel(); }
    virtual void SkipBasicLevels() {}
    void ResetProgress();
    void CountPassedContent();
    void FinishProgress();

    virtual bool IsLevelPassed(int level);
    // The passed pictures in the order of passing. Only the one-line entry needs to be told whose.
    virtual int CountPassedLevels(::Difficulty difficulty);
    virtual int PassedLevelIndexToLevel(int index, ::Difficulty difficulty);
    // Records the current level as passed, on the first lap.
    virtual void TryAppendProgress();
    // False when the level was not recorded: it is passed already, or the files cannot be written.
    bool AppendLevel(int level);
    // Writes the passed-level files from the counters, unless that has been done.
    void SyncProgress();
    // Replaces the passed-level files with these levels, given in the order of passing.
    void InitProgress(const std::vector<int>& passedLevels);
    void CloseResources() { _files.Close(); }

protected:
    virtual void SaveProgress();
    void MarkProgressSaved();

    GameData& _game;

private:
    QString ResourceName(int recordType, int num) const;
    int Counter(const QString& suffix) const;
    void SetCounter(const QString& suffix, int value);
    int CountedPassedLevels() const;
    PassedLevelFiles& PassedFiles();

    DifficultyDescription _description;
    PassedLevelFiles _files;
};

// The multicolour sequence. It opens with a few 5x5 levels that teach, which later laps leave out.
class MulticolorDifficultyData final : public DifficultyData {
public:
    using DifficultyData::DifficultyData;

    bool Multicolor() const override { return true; }
    int PassedLevelsCount() override;
    std::optional<PMLevelData> LevelData(int num) override;
    QImage LevelTexture(int num) override;
    void SkipBasicLevels() override;

    // A number past the last level cycles over the levels that are not basic.
    int ConvertLevelNum(int num);

private:
    int BasicCount();
};
