#pragma once

#include <vector>

#include "picture/difficulty.h"

class ButtonsSet;

// Fills the start screen's list with the ways into a game: continue, start anew and, where the player has a choice of
// difficulties, the practice levels that are left.
void ConfigureButtons(ButtonsSet& buttons, const std::vector<Difficulty>& difficulties);
