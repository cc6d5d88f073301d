// Joins the level lists with the drawings that they name, giving checked puzzles.
#pragma once

#include "rules/puzzle.h"
#include "source/drawing.h"
#include "source/level_list.h"

namespace packer {

struct Level {
    LevelEntry entry;
    std::string emoji;
    Puzzle puzzle;
};

using LevelSets = std::map<std::string, std::vector<Level>>; // By the list's name.

// Throws a ContentError for a missing drawing, one of the wrong size, or a puzzle with a flaw.
LevelSets MakeLevels(const LevelLists& lists, const Drawings& drawings);

} // namespace packer
