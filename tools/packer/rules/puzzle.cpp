/*
 * Tests a puzzle against the rules and describes the first flaw it meets, or returns nothing. The
 * line solver runs last, as it costs the most and the limit on colours has by then kept the puzzle
 * far below the solver's own limit.
 */
#include "rules/puzzle.h"

#include <fmt/format.h>

#include "rules/line_solver.h"

namespace packer {
namespace {

std::optional<std::string> FindColorFlaw(const std::vector<Rgb>& solids) {
    for (auto color = solids.begin(); color != solids.end(); ++color) {
        // Both tests are needed: pure yellow is 255 away from white, yet its lightness of about 97
        // is too high.
        if (ChannelDistance(*color, White) <= SameColorDistance || ToLab(*color).l > MaxSolidLightness) {
            return fmt::format("the colour {} is too light", color->Hex());
        }
        for (auto other = solids.begin(); other != color; ++other) {
            // This distance is the least over all kinds of sight, so passing it clears the pair
            // for normal sight too.
            if (DistanceToAnyEye(*other, *color) > SameColorDistance) continue;
            const bool toEveryone = ChannelDistance(*other, *color) <= SameColorDistance;
            return fmt::format("the colours {} and {} are too close{}", other->Hex(), color->Hex(),
                               toEveryone ? "" : " for a colour-blind player");
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindFlaw(const Puzzle& puzzle) {
    const Grid& solution = puzzle.solution;
    // Also catches a grid of side 0, where both counts are 0.
    if (solution.Count(0) == solution.Area()) return "no cell is solid";
    if (std::ssize(puzzle.solids) > MaxSolids(solution.size)) {
        return fmt::format("it has more than {} colours", MaxSolids(solution.size));
    }
    if (auto flaw = FindColorFlaw(puzzle.solids)) return flaw;
    if (LongestClue(solution) > MaxNumbersInLine)
        return fmt::format("a line has more than {} numbers", MaxNumbersInLine);
    if (const std::vector<int> cells = UndecidedCells(solution); !cells.empty()) {
        // Rows and columns are shown from 1: cell 23 on a side of 10 is row 3, column 4.
        return fmt::format("it needs a guess: {} cells stay undecided, the first in row {}, column {}", cells.size(),
                           cells[0] / solution.size + 1, cells[0] % solution.size + 1);
    }
    return std::nullopt;
}

} // namespace packer
