/*
 * Reads a line as runs of cells, once over the solution to get the clue and again over the
 * player's marks at each check. CompareRowMap calls the line complete when both lists of runs
 * agree, while SettledNumbers tells which numbers are fixed from either end. The result stays in
 * the line, so the next check can report only what is new.
 */
#include "puzzle/model/cross_column.h"

#include <algorithm>
#include <functional>

#include <QStringList>

#include "base/format.h"

namespace {

using Run = CrossColumn::IndicatorState;

// The runs of the cells that `counts` accepts. A change of colour starts a new run.
std::vector<Run> Runs(std::span<const CrossCell> cells, auto counts, auto colorOf) {
    std::vector<Run> runs;
    bool inRun = false;
    for (const CrossCell& cell : cells) {
        const bool counted = std::invoke(counts, cell);
        if (counted) {
            const Color32 color = std::invoke(colorOf, cell);
            if (!inRun || runs.back().color != color) runs.push_back({.color = color});
            ++runs.back().digit;
        }
        inRun = counted;
    }
    return runs;
}

// Steps `at` over any crosses and then over exactly the run `number`. Leaves it alone when something else comes first.
template <typename Iterator>
bool ConsumeRun(const Run& number, Iterator& at, Iterator end) {
    const Iterator first = std::find_if(at, end, [](const CrossCell& c) { return c.state != CellState::Crossed; });
    const Iterator last =
        std::find_if(first, end, [&](const CrossCell& c) { return !c.IsMarked() || c.paintedColor != number.color; });
    // The length must match exactly. An unchecked cell in front gives a run of 0, which fits no
    // number, and three marks do not satisfy a 2.
    if (last - first != number.digit) return false;
    at = last;
    return true;
}

} // namespace

CrossColumn::CrossColumn(Direction dir, int coord, std::span<const CrossCell> cells, bool isMulticolor)
    : _dir(dir),
      _coord(coord),
      _size(int(cells.size())),
      _indicators(Runs(cells, &CrossCell::isSolid,
                       [&](const CrossCell& cell) { return isMulticolor ? cell.cellColor : Color32::White; })) {
    // The result is dropped, so numbers already satisfied when the line is built are not reported
    // as new later.
    CompareRowMap(cells);
}

CrossColumn::Change CrossColumn::CompareRowMap(std::span<const CrossCell> cells) {
    const bool wasComplete = _isComplete;
    // Only marks are compared: the clue "3 1" is complete with "###.#", whether or not the gap is
    // crossed.
    _isComplete =
        std::ranges::equal(Runs(cells, &CrossCell::IsMarked, &CrossCell::paintedColor), _indicators,
                           [](const Run& a, const Run& b) { return a.digit == b.digit && a.color == b.color; });

    Change change{.completed = _isComplete && !wasComplete, .satisfied = {}};
    const std::vector<bool> settled = SettledNumbers(cells);
    for (size_t k = 0; k < _indicators.size(); ++k) {
        if (!_isComplete && settled[k] && !_indicators[k].marked) change.satisfied.push_back(int(k));
        _indicators[k].marked = _isComplete || settled[k];
    }
    return change;
}

QString CrossColumn::ToString() const {
    QStringList digits;
    for (const Run& number : _indicators) digits << QString::number(number.digit);
    return Format("{0}:{1}", IsRow() ? "Row" : "Column", digits.join(u' '));
}

// Works inwards from both ends. With the clue "1 1 2" and the cells "#x..x##", the front settles
// the first 1 and the back settles the 2; the unchecked cells stop both, so the middle 1 stays
// open.
std::vector<bool> CrossColumn::SettledNumbers(std::span<const CrossCell> cells) const {
    std::vector<bool> settled(_indicators.size());
    size_t first = 0;
    auto front = cells.begin();
    while (first < settled.size() && ConsumeRun(_indicators[first], front, cells.end())) settled[first++] = true;

    size_t last = settled.size();
    auto back = cells.rbegin();
    // The search from the back ends where the front one stopped. Otherwise the single mark of
    // "#xxx" would settle both numbers of "1 1".
    while (last > first && ConsumeRun(_indicators[last - 1], back, std::reverse_iterator(front)))
        settled[--last] = true;
    return settled;
}
