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

inline constexpr uint8_t Undecided = 255;

// What line logic makes of the clues of the rows and then of the columns. Sides up to 62 and colours up to 31.
Grid SolveFromClues(const std::vector<std::vector<Run>>& clues);

// The cells that line logic leaves undecided: none for a fair puzzle.
std::vector<int> UndecidedCells(const Grid& solution);

} // namespace packer
