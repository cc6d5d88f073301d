#pragma once

#include "base/color32.h"
#include "picture/cell_state.h"

// One cell of the board: what the picture wants there, and what the player has put there.
struct CrossCell {
    bool isSolid = false;
    Color32 cellColor = Color32::White;
    CellState state = CellState::Unchecked;
    // White unless the cell is marked in a multicolour game.
    Color32 paintedColor = Color32::White;
    // A locked cell ignores moves and hints.
    bool Locked = false;

    bool IsMarked() const { return state == CellState::Marked; }
    CellState RightState() const { return isSolid ? CellState::Marked : CellState::Crossed; }

    bool operator==(const CrossCell&) const = default;
};
