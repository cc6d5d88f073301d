/*
 * Turns a grid of colour numbers, where 0 is empty, into a drawing whose swatches are marked solid
 * or not. Every non-empty set of the grid's colours is scored as the solid one, the few best are
 * repaired, and the winner is picked after charging for the repairs. The solid cells come from
 * that winner, while the colours still come from the grid as it was passed in.
 */
#include "trace/one_color.h"

#include <limits>

#include "rules/line_solver.h"
#include "trace/repair.h"

namespace packer {
namespace {

constexpr size_t CandidatesTried = 4;
constexpr double CostOfRepairedCell = 0.02;

struct Candidate {
    Grid solid;
    double score;
};

// The share of the picture's edges that the solid cells show, less what makes a poor puzzle: a board too empty or too
// full, a broken outline, clues too plain or too long, or a picture that looks like its own negative.
double Score(const FlatArt& art, const Grid& grid, const Grid& solid) {
    // The totals start at 1, so the divisions below hold even where there is no contrast or
    // outline.
    double edges = 1, keptEdges = 0, outline = 1, keptOutline = 0, darkOnLight = 0;
    for (int cell = 0; cell < grid.Area(); ++cell) {
        const int value = grid.cells[cell];
        if (value == 0) continue;
        const std::vector<int> neighbours = grid.Neighbours(cell);
        bool onOutline = neighbours.size() < 4;
        for (int next : neighbours) {
            const int other = grid.cells[next];
            onOutline |= other == 0;
            const double contrast = art.Contrast(value, other);
            edges += other == 0 ? contrast : contrast / 2; // An inner edge is met from both sides.
            if (!solid.cells[cell] || solid.cells[next]) continue;
            // An inner edge is met here only from its solid side, so it adds its full contrast
            // once, matching the two halves in edges.
            keptEdges += contrast;
            // Swapping solid and empty along an inner edge shows the same contrast, so this small
            // bonus favours the darker side.
            if (other != 0 && art.colors[value - 1].l < art.colors[other - 1].l) darkOnLight += contrast;
        }
        outline += onOutline;
        keptOutline += onOutline && solid.cells[cell];
    }
    double runs = 0;
    for (int line = 0; line < 2 * grid.size; ++line) runs += double(RunsOfLine(solid, line).size());
    const double fill = double(solid.Count(1)) / grid.Area();
    const auto shortfall = [](double value, double least) { return std::max(0.0, least - value); };
    // Swapped arguments punish excess instead of lack: a fill of 0.80 costs 3 * 0.05 = 0.15, and a
    // longest clue of 9 costs 0.1 * 3 = 0.3.
    return (keptEdges + 0.1 * darkOnLight) / edges + 0.5 * keptOutline / outline - 3 * shortfall(fill, 0.33) -
           3 * shortfall(0.75, fill) - 2 * shortfall(keptOutline / outline, 0.65) -
           shortfall(runs / (2 * grid.size), 1.3) - 0.1 * shortfall(6, LongestClue(solid));
}

Grid BestSolidCells(const FlatArt& art, const Grid& grid) {
    unsigned used = 0;
    // Bit n stands for colour n. Bit 0 is cleared so that no subset makes empty cells solid.
    for (uint8_t value : grid.cells) used |= 1u << value & ~1u;
    std::vector<Candidate> candidates;
    // Steps down through the subsets of the used bits: 1010 gives 1010, 1000, 0010, then ends at
    // 0. Each further colour doubles the work.
    for (unsigned subset = used; subset != 0; subset = (subset - 1) & used) {
        Grid solid = grid;
        for (uint8_t& cell : solid.cells) cell = subset >> cell & 1;
        candidates.push_back({solid, Score(art, grid, solid)});
    }
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::score);
    candidates.resize(std::min(candidates.size(), CandidatesTried));

    // A grid without colours has no candidates and is returned as it is, all zeros.
    Candidate best{grid, std::numeric_limits<double>::lowest()};
    for (Candidate& candidate : candidates) {
        // Repairs and the penalty below only lower a score, so once a raw score cannot beat the
        // best, the lower ones after it cannot either.
        if (candidate.score <= best.score) break;
        candidate.score -= CostOfRepairedCell * Repair(candidate.solid);
        if (!UndecidedCells(candidate.solid).empty()) candidate.score -= 100;
        if (candidate.score > best.score) best = candidate;
    }
    return best.solid;
}

} // namespace

Drawing TraceOneColor(const FlatArt& art, const Grid& grid) {
    const Grid solid = BestSolidCells(art, grid);
    Drawing drawing;
    drawing.grid = Grid(grid.size);
    for (int cell = 0; cell < grid.Area(); ++cell) {
        int value = grid.cells[cell];
        // A cell that the repair added takes its colour from next door.
        for (int next : grid.Neighbours(cell)) {
            // The first coloured neighbour wins, as value is then no longer 0. If there is none,
            // std::max below falls back to the first colour.
            if (value == 0 && solid.cells[cell]) value = grid.cells[next];
        }
        if (value == 0 && !solid.cells[cell]) continue;
        // One colour can enter the palette twice, solid and not, since a repair may empty a cell
        // that keeps its colour here.
        const Swatch swatch{ToRgb(art.colors[std::max(value, 1) - 1]), solid.cells[cell] != 0};
        const auto index = std::ranges::find(drawing.palette, swatch) - drawing.palette.begin();
        if (index == std::ssize(drawing.palette)) drawing.palette.push_back(swatch);
        drawing.grid.cells[cell] = uint8_t(index + 1);
    }
    return drawing;
}

} // namespace packer
