// Solves a puzzle the way a careful player does: one row or column at a time, never guessing.
#pragma once

#include <vector>

#include "rules/grid.h"

namespace packer {

struct Run {
    int color;
    int length;
};

// The clue of one line. Runs of one colour have a gap between them; runs of different colours may touch.
std::vector<Run> RunsOfLine(const Grid& solution, int line);

// The most numbers that any line's clue shows.
int LongestClue(const Grid& solution);

// The cells that line logic leaves undecided: none for a fair puzzle. Sides up to 62 and colours up to 31.
std::vector<int> UndecidedCells(const Grid& solution);

} // namespace packer
