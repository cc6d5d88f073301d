#pragma once

#include <array>
#include <optional>

#include "state/difficulty_data.h"

class OneLineMaps;

// The one-line sequence: an endless line of positions, each of which a level map turns into a level of another
// difficulty. Pictures and passed levels belong to those difficulties; only the position is this entry's own.
class MappedDifficultyData final : public DifficultyData {
public:
    static constexpr std::array NestedDifficulties{Difficulty::basic, Difficulty::easy, Difficulty::medium,
                                                   Difficulty::hard, Difficulty::expert};

    MappedDifficultyData(GameData& game, DifficultyDescription description, OneLineMaps& maps);

    // Those of the level at the current position.
    QString Loc() override;
    ::Difficulty Difficulty() override;

    bool IsOneLine() const override { return true; }
    bool GeneralDifficulty() const override { return false; }

    int LevelsCount() const override;
    int MaxLevelIndex() override;
    std::shared_ptr<PictureData> Level(int position) override;
    std::optional<PMLevelData> LevelData(int position) override;
    QImage LevelTexture(int position) override;

    int PassedLevelsCount() override;
    bool IsFirstLap() override;
    void ModeToggled() override;

    bool IsLevelPassed(int position) override;
    int CountPassedLevels(::Difficulty difficulty) override;
    int PassedLevelIndexToLevel(int index, ::Difficulty difficulty) override;
    void TryAppendProgress() override;

private:
    struct NestedLevel {
        DifficultyData& difficulty;
        int level;
    };

    void SaveProgress() override;
    void SyncProgressFromLevelMap(int count, int mapIndex);
    int ChosenMap();
    NestedLevel LevelAt(int position);

    OneLineMaps& _maps;
    std::optional<int> _levelMapIndex;    // chosen once a run
    std::optional<int> _diffLevelsPassed; // levels passed in the separate difficulties
};
