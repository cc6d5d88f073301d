#pragma once

#include "picture/difficulty.h"
#include "playtest/playtest.h"

// Spares a test the levels before the one it is about. These go behind the player's back; the game itself is then
// played through the window as usual.

// Waits for the start-up, marks every how-to-play as seen, closes any game, and makes the first level of this size the
// next of the difficulty.
void SkipToLevel(Playtest& game, int size, Difficulty difficulty = Difficulty::multicolor);
// The same, and opens it.
void OpenLevel(Playtest& game, int size, Difficulty difficulty = Difficulty::multicolor);
