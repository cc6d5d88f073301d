/*
 * Greedily changes one cell a round until the line solver leaves none undecided, as many cells
 * have changed as the board is wide, or no change is left to try. Each round solves a trial copy
 * for every sampled cell and differing neighbour value, and keeps the cheapest.
 */
#include "trace/repair.h"

#include <limits>
#include <set>

#include "rules/line_solver.h"

namespace packer {
namespace {

constexpr size_t MaxCellsTried = 60;

} // namespace

int Repair(Grid& solution) {
    std::set<int> changed;
    for (auto undecided = UndecidedCells(solution); !undecided.empty() && std::ssize(changed) < solution.size;
         undecided = UndecidedCells(solution)) {
        int bestCell = -1;
        uint8_t bestValue = 0;
        int leastCost = std::numeric_limits<int>::max();
        // Limits the solving, which is the costly part: 150 undecided cells give a step of 3, so
        // 50 are looked at.
        for (size_t i = 0; i < undecided.size(); i += 1 + undecided.size() / MaxCellsTried) {
            const int cell = undecided[i];
            // Changing no cell twice stops rounds from undoing each other and ensures that the
            // loop ends.
            if (changed.contains(cell)) continue;
            std::multiset<uint8_t> around;
            for (int next : solution.Neighbours(cell)) around.insert(solution.cells[next]);
            for (uint8_t value : std::set(around.begin(), around.end())) {
                if (value == solution.cells[cell]) continue;
                Grid trial = solution;
                trial.cells[cell] = value;
                // A cell with none of its kind around it is a detail, an eye perhaps, and the last thing to give up.
                const int harm = around.contains(solution.cells[cell]) ? 4 - int(around.count(value)) : 12;
                // A lone detail that leaves 4 undecided costs 2 * 4 + 12 = 20, just beating a
                // change of harm 1 that leaves 10, at 21.
                if (const int cost = 2 * int(UndecidedCells(trial).size()) + harm; cost < leastCost) {
                    leastCost = cost;
                    bestCell = cell;
                    bestValue = value;
                }
            }
        }
        if (bestCell < 0) break;
        solution.cells[bestCell] = bestValue;
        changed.insert(bestCell);
    }
    return int(changed.size());
}

} // namespace packer
