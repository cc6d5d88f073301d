#include "rules/line_solver.h"

#include <bit>

namespace packer {
namespace {

using Options = uint32_t;   // Bit v: the cell may still hold the value v.
using Positions = uint64_t; // Bit p: cell p of a line, or the boundary just before it.

Positions CellsAllowing(const std::vector<Options>& line, int value) {
    Positions cells = 0;
    for (size_t i = 0; i < line.size(); ++i) cells |= Positions(line[i] >> value & 1) << i;
    return cells;
}

// Every boundary reached from `from` by stepping right over cells that may be empty.
Positions SlideRight(Positions from, Positions empty) {
    for (Positions before = 0; before != from;) {
        before = from;
        from |= (from & empty) << 1;
    }
    return from;
}

Positions SlideLeft(Positions from, Positions empty) {
    for (Positions before = 0; before != from;) {
        before = from;
        from |= from >> 1 & empty;
    }
    return from;
}

// Keeps for each cell the values that it takes in some placement of the runs. A pass from the left finds where each
// run can start given the runs before it; a pass from the right keeps the starts that leave room for those after it.
std::vector<Options> Narrow(const std::vector<Run>& runs, const std::vector<Options>& line) {
    const Positions empty = CellsAllowing(line, 0);
    const auto needsGap = [&](size_t run) { return run > 0 && runs[run - 1].color == runs[run].color; };

    std::vector<Positions> starts(runs.size());
    std::vector<Positions> reached{SlideRight(1, empty)}; // Entry r: the boundaries with r runs placed before them.
    for (size_t r = 0; r < runs.size(); ++r) {
        starts[r] = needsGap(r) ? (reached[r] & empty) << 1 : reached[r];
        const Positions colored = CellsAllowing(line, runs[r].color);
        for (int i = 0; i < runs[r].length; ++i) starts[r] &= colored >> i;
        reached.push_back(SlideRight(starts[r] << runs[r].length, empty));
    }

    std::vector<Options> narrowed(line.size());
    const auto allow = [&](Positions cells, int value) {
        for (; cells != 0; cells &= cells - 1) narrowed[std::countr_zero(cells)] |= 1u << value;
    };
    Positions rest = SlideLeft(Positions(1) << line.size(), empty); // The boundaries from which the line can be ended.
    allow(reached.back() & empty & rest >> 1, 0);
    for (size_t r = runs.size(); r-- > 0;) {
        const Positions valid = starts[r] & rest >> runs[r].length;
        for (int i = 0; i < runs[r].length; ++i) allow(valid << i, runs[r].color);
        rest = SlideLeft(valid, empty);
        allow(reached[r] & empty & rest >> 1, 0);
        if (needsGap(r)) rest = rest >> 1 & empty;
    }
    return narrowed;
}

} // namespace

std::vector<Run> RunsOfLine(const Grid& solution, int line) {
    std::vector<Run> runs;
    int previous = 0;
    for (int i = 0; i < solution.size; ++i) {
        const int value = solution.cells[solution.CellOfLine(line, i)];
        if (value != 0 && value != previous) runs.push_back({value, 0});
        if (value != 0) ++runs.back().length;
        previous = value;
    }
    return runs;
}

int LongestClue(const Grid& solution) {
    size_t longest = 0;
    for (int line = 0; line < 2 * solution.size; ++line) longest = std::max(longest, RunsOfLine(solution, line).size());
    return int(longest);
}

Grid SolveFromClues(const std::vector<std::vector<Run>>& clues) {
    const int size = int(clues.size()) / 2;
    Grid solution(size);
    std::vector<Options> board(solution.Area(), ~Options(0));
    std::vector<bool> stale(2 * size, true);
    std::vector<Options> cells(size);
    while (std::find(stale.begin(), stale.end(), true) != stale.end()) {
        for (int line = 0; line < 2 * size; ++line) {
            if (!stale[line]) continue;
            stale[line] = false;
            for (int i = 0; i < size; ++i) cells[i] = board[solution.CellOfLine(line, i)];
            const std::vector<Options> narrowed = Narrow(clues[line], cells);
            for (int i = 0; i < size; ++i) {
                if (narrowed[i] == cells[i]) continue;
                board[solution.CellOfLine(line, i)] = narrowed[i];
                stale[line < size ? size + i : i] = true;
            }
        }
    }
    for (int cell = 0; cell < solution.Area(); ++cell) {
        solution.cells[cell] = std::has_single_bit(board[cell]) ? uint8_t(std::countr_zero(board[cell])) : Undecided;
    }
    return solution;
}

std::vector<int> UndecidedCells(const Grid& solution) {
    std::vector<std::vector<Run>> clues;
    for (int line = 0; line < 2 * solution.size; ++line) clues.push_back(RunsOfLine(solution, line));
    const Grid solved = SolveFromClues(clues);
    std::vector<int> undecided;
    for (int cell = 0; cell < solved.Area(); ++cell) {
        if (solved.cells[cell] == Undecided) undecided.push_back(cell);
    }
    return undecided;
}

} // namespace packer
