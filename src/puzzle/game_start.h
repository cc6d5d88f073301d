#pragma once

#include <QString>

class GameController;

// Decides which game the screen shows, from the one-shot parameter that the previous screen left, and loads it.
// Returns the placement of the interstitial that may come before the game, or nothing.
QString StartOrResumeGame(GameController& game, const QString& parameter);

// Opens the first how-to-play that the game calls for and the player has not seen, once the screen has appeared.
void RunTutorialIfNeed(GameController& game);

// Opens the cursor's how-to-play if it is due.
void OpenCursorTutor(GameController& game);
