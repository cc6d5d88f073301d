/*
 * Checks the line solver, the repair and the colour rules against answers worked out independently
 * or by hand. Random grids from a fixed seed go through both UndecidedCells and a brute-force
 * twin, and the two lists of undecided cells must agree. In a grid 0 is an empty cell and the
 * numbers from 1 are colours.
 */
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "rules/line_solver.h"
#include "rules/puzzle.h"
#include "trace/repair.h"

namespace packer {
namespace {

Grid RandomGrid(std::mt19937& random, int size, int colors) {
    Grid grid(size);
    for (uint8_t& cell : grid.cells) cell = uint8_t(random() % (colors + 1));
    return grid;
}

// Line logic by brute force: every filling of a line is tried against its clue and what is known so far.
std::vector<int> UndecidedByEnumeration(const Grid& solution, int colors) {
    const auto sameRun = [](const Run& a, const Run& b) { return a.color == b.color && a.length == b.length; };
    // Starting with colour 2 does no harm in a one-colour grid: no filling there uses it, so the
    // first pass drops it.
    std::vector<std::set<int>> options(solution.Area(), {0, 1, 2});
    // Options only shrink, because a filling must fit them to be seen, so the loop ends. The
    // solution's own filling fits in each pass, so no set becomes empty.
    for (decltype(options) before; before != options;) {
        before = options;
        for (int line = 0; line < 2 * solution.size; ++line) {
            std::vector<std::set<int>> seen(solution.size);
            Grid trial = solution;
            for (int filling = 0; filling < std::pow(colors + 1, solution.size); ++filling) {
                bool fits = true;
                // The filling is read as a number in base colors + 1, lowest digit first: with two
                // colours, 5 puts 2 in the first cell, 1 in the second and 0 in the rest.
                for (int i = 0, digits = filling; i < solution.size; ++i, digits /= colors + 1) {
                    trial.cells[trial.CellOfLine(line, i)] = uint8_t(digits % (colors + 1));
                    fits &= options[trial.CellOfLine(line, i)].contains(digits % (colors + 1));
                }
                if (!fits || !std::ranges::equal(RunsOfLine(trial, line), RunsOfLine(solution, line), sameRun))
                    continue;
                for (int i = 0; i < solution.size; ++i) seen[i].insert(trial.cells[trial.CellOfLine(line, i)]);
            }
            for (int i = 0; i < solution.size; ++i) options[solution.CellOfLine(line, i)] = seen[i];
        }
    }
    std::vector<int> undecided;
    for (int cell = 0; cell < solution.Area(); ++cell) {
        if (options[cell].size() != 1) undecided.push_back(cell);
    }
    return undecided;
}

TEST(LineSolver, DecidesExactlyWhatTryingEveryFillingDecides) {
    std::mt19937 random(1);
    std::set<std::pair<int, bool>> outcomes;
    for (int round = 0; round < 300; ++round) {
        const int colors = 1 + round % 2;
        const Grid grid = RandomGrid(random, colors == 1 ? 7 : 5, colors);
        const std::vector<int> undecided = UndecidedCells(grid);
        ASSERT_EQ(undecided, UndecidedByEnumeration(grid, colors)) << "round " << round;
        outcomes.emplace(colors, undecided.empty());
    }
    EXPECT_EQ(outcomes.size(), 4u) << "fair and unfair puzzles of both kinds must come up";
}

TEST(Repair, MakesAnAmbiguousPuzzleFairWithOneCellAndLeavesAFairOneAlone) {
    Grid grid(3);
    // The clues are 1, 1 and none both across and down, and the mirrored pair, cells 1 and 3,
    // meets them too.
    grid.cells = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    ASSERT_FALSE(UndecidedCells(grid).empty());
    EXPECT_EQ(Repair(grid), 1);
    EXPECT_TRUE(UndecidedCells(grid).empty());
    EXPECT_EQ(Repair(grid), 0);
}

TEST(Puzzle, ColorsMustSuitTheGameAndEveryEye) {
    constexpr Rgb Navy{0x20, 0x30, 0x70};
    const std::pair<std::vector<Rgb>, const char*> cases[] = {
        {{Navy, {0x39, 0x49, 0x89}}, "too close"}, // 75 apart
        {{{0xC8, 0x50, 0x28}, {0x64, 0x8C, 0x28}}, "colour-blind"},
        {{Navy, {0xFF, 0xF0, 0x40}}, "too light"},
        {{Navy, Navy, Navy, Navy, Navy}, "more than 4 colours"},
        {{Navy, {0xF0, 0x7F, 0x1A}}, "fit"},
    };
    Grid solution(2);
    solution.cells = {1, 2, 1, 0};
    for (const auto& [solids, verdict] : cases) {
        // A puzzle without a flaw reads as "fit" here, which lets the good case share the table.
        EXPECT_THAT(FindFlaw({"b_1", solids, solution, {}}).value_or("fit"), testing::HasSubstr(verdict));
    }
}

} // namespace
} // namespace packer
