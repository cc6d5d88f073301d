/*
 * Clamps each position to the board and to the stroke's line, and returns the cells entered since
 * the last call.
 */
#include "puzzle/model/stroke_path.h"

#include <algorithm>

std::vector<QPoint> StrokePath::MoveTo(QPoint cell) {
    cell = {_axis == Axis::Column ? _start.x() : std::clamp(cell.x(), 0, _boardSize.width() - 1),
            _axis == Axis::Row ? _start.y() : std::clamp(cell.y(), 0, _boardSize.height() - 1)};
    const QPoint from = std::exchange(_last, cell);
    const bool inRow = cell.y() == _start.y();
    const bool inColumn = cell.x() == _start.x();
    if (cell == from || (!inRow && !inColumn)) return {};
    if (cell != _start) _axis = inRow ? Axis::Row : Axis::Column;

    const bool straight = (inRow && from.y() == cell.y()) || (inColumn && from.x() == cell.x());
    // The finger came from beside the line: going from (2, 2) over (3, 3) to (5, 2) enters only
    // (5, 2).
    if (!straight) return {cell};

    // The length is not zero, because an unmoved finger has returned above.
    const QPoint step = (cell - from) / (cell - from).manhattanLength();
    std::vector<QPoint> entered{from + step};
    while (entered.back() != cell) entered.push_back(entered.back() + step);
    return entered;
}
