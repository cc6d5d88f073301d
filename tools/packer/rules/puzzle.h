// A level as the game receives it, and the rules that every level must meet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/color.h"
#include "rules/grid.h"

namespace packer {

// More numbers than this do not fit beside the board.
inline constexpr int MaxNumbersInLine = 10;

constexpr int MaxSolids(int size) {
    return size <= 10 ? 4 : 5;
}

struct Puzzle {
    std::string id;
    std::vector<Rgb> solids;
    Grid solution;           // The value v stands for solids[v - 1].
    std::vector<Rgb> reveal; // The picture that the player wins, a pixel for each cell.
};

// Says what makes the puzzle unfit to play, if anything does.
std::optional<std::string> FindFlaw(const Puzzle& puzzle);

} // namespace packer
