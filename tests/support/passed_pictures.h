#pragma once

#include <numeric>

#include "state/game_data.h"

// Fills the collection with the first `count` multicolour levels, as if they had been solved in order.
inline void PassPictures(int count) {
    std::vector<int> levels(count);
    std::iota(levels.begin(), levels.end(), 0);
    GameData::Instance().DifficultyInfo(Difficulty::multicolor).InitProgress(levels);
}
