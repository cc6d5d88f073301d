#pragma once

class ButtonsSet;

// Fills the start screen's list with the ways into a game: continue, start anew and, where the player has a choice of
// difficulties, the practice levels that are left.
void ConfigureButtons(ButtonsSet& buttons);
