#pragma once

#include <QString>

#include "picture/difficulty.h"

// The rules of the game that follow from the features and the player's A/B groups.
struct AbRules {
    static bool IsTutorWithBasic();
    static bool IsAbHintsUnlimited();
    static int HintCountForNewGame() { return 0; }
    static int HeartsFor(Difficulty difficulty);
    // Added to an event's id to choose its set of levels: "_easy", "_expert" or nothing.
    static QString LiveopsDifficultySuffix();
};
