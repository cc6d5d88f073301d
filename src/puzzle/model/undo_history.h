#pragma once

#include <vector>

#include "puzzle/model/board.h"

// Classic mode's memory of what each stroke found on the board, newest last.
class UndoHistory {
public:
    // The next cell that is remembered opens a new step.
    void BeginStroke() { _strokeHasStep = false; }
    // Call it before the cell changes.
    void Remember(const Board& board, QPoint at);
    // Takes the newest step back and checks every clue again.
    void Undo(Board& board);

    bool IsEmpty() const { return _steps.empty(); }
    void Clear() { *this = {}; }

private:
    struct CellStateInfo {
        QPoint at;
        CellState state;
        Color32 color;
    };

    std::vector<std::vector<CellStateInfo>> _steps;
    bool _strokeHasStep = false;
};
