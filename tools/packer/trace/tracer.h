// Traces the large pictures that the level lists ask for from a colour emoji font.
#pragma once

#include <filesystem>

#include "source/drawing.h"
#include "source/level_list.h"

namespace packer {

// Uses every core; the result does not depend on how many there are. Needs a QGuiApplication.
Drawings TraceListedPictures(const LevelLists& lists, const std::filesystem::path& fontFile);

} // namespace packer
