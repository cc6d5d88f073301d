#include "puzzle/model/undo_history.h"

#include <ranges>
#include <utility>

void UndoHistory::Remember(const Board& board, QPoint at) {
    if (!std::exchange(_strokeHasStep, true)) _steps.emplace_back();
    const CrossCell& cell = board.GetCell(at);
    _steps.back().push_back({at, cell.state, cell.paintedColor});
}

void UndoHistory::Undo(Board& board) {
    if (_steps.empty()) return;
    // Backwards, so that a cell the stroke passed twice ends as the stroke first found it.
    for (const CellStateInfo& cell : _steps.back() | std::views::reverse)
        board.SetStateSilent(cell.at, cell.state, cell.color);
    _steps.pop_back();
    _strokeHasStep = false;
    board.RefreshColumns();
}
