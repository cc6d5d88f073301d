#include "puzzle/model/undo_history.h"

#include <utility>

void UndoHistory::Remember(const Board& board, QPoint at) {
    if (!std::exchange(_strokeHasStep, true)) _steps.emplace_back();
    const CrossCell& cell = board.GetCell(at);
    _steps.back().push_back({at, cell.state, cell.paintedColor});
}

void UndoHistory::Undo(Board& board) {
    if (_steps.empty()) return;
    // Backwards, so that a cell the stroke passed twice ends as the stroke first found it.
    const std::vector<CellStateInfo>& step = _steps.back();
    for (auto cell = step.rbegin(); cell != step.rend(); ++cell)
        board.SetStateSilent(cell->at, cell->state, cell->color);
    _steps.pop_back();
    _strokeHasStep = false;
    board.RefreshColumns();
}
