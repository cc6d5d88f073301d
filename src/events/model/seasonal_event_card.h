#pragma once

#include <algorithm>
#include <vector>

#include <QString>

#include "picture/difficulty.h"

// One card of an event: a square of small levels laid over a picture.
struct SeasonalEventCard {
    int Size = 0;                         // levels along one side
    std::vector<Difficulty> Difficulties; // one for each level, row by row
    QString FinalImage;
    QString GifAnimation;
    int HintsCount = 3; // granted when the card is solved

    Difficulty GetDifficulty(int num) const {
        if (Difficulties.empty()) return Difficulty::unknown;
        return Difficulties[std::clamp<int>(num, 0, std::ssize(Difficulties) - 1)];
    }
};
