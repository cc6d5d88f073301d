#pragma once

#include <optional>

#include "picture/picture_progress_data.h"

// Reads a saved game, as JSON or in the old form, and rebuilds its picture. Nothing when any part of it is unreadable
// or does not fit the others.
std::optional<PictureProgressData> RestoreSavedGame(const QString& text);

// The old form: "picture number,lives,seconds,hints,board string[,game mode]", for a picture of the current difficulty.
std::optional<PictureProgressData> LoadSavedGameObsolete(const QString& text);
