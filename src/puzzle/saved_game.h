#pragma once

#include <optional>

#include "picture/picture_progress_data.h"

// Reads a saved game, as JSON or in the old form, and rebuilds its picture. Nothing when any part of it is unreadable
// or does not fit the others. A count that no game reaches is replaced by that of `fresh`, a new game of the level, so
// that the board and the player's stock are kept.
std::optional<PictureProgressData> RestoreSavedGame(const QString& text, const PictureProgressData& fresh);

// The old form: "picture number,lives,seconds,hints,board string[,game mode]", for a picture of the current difficulty.
std::optional<PictureProgressData> LoadSavedGameObsolete(const QString& text);
