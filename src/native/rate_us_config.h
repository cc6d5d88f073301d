#pragma once

#include <vector>

// When the game may ask for a rating. The defaults ask a player who is doing well, late and seldom.
struct RateUsConfig {
    // The numbers of finished levels at which the first questions come, ascending.
    std::vector<int> Impressions = {15, 60};
    // Finished levels between two questions once that list is used up.
    int Interval = 150;
    // How many earlier levels the history of failures covers.
    int PrevLevelCounted = 3;
    // The most failures allowed in the current level, and in the earlier ones together.
    int ActualLevelError = 0;
    int PrevLevelError = 1;
    // Days of silence after a question, a crash and a freeze. 0 turns a rule off.
    int DaysAfterRate = 30;
    int DaysAfterCrash = 7;
    int DaysAfterAnr = 7;
};
