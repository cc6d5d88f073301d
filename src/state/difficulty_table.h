#pragma once

#include <memory>

#include "state/difficulty_data.h"
#include "state/mapped_difficulty_data.h"

class OneLineMaps;

// The entries of all the difficulties.
class DifficultyTable {
public:
    DifficultyTable(GameData& game, OneLineMaps& maps);

    // `hard_old` is `hard`, and every value past the table is the one-line entry.
    DifficultyData& operator[](Difficulty difficulty);

private:
    DifficultyData _easy;
    DifficultyData _medium;
    DifficultyData _hard;
    DifficultyData _basic;
    DifficultyData _expert;
    MulticolorDifficultyData _multicolor;
    MappedDifficultyData _oneLine;
};
