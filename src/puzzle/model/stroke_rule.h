#pragma once

#include "puzzle/model/cross_cell.h"

// Decides, from the tool in the player's hand and the cell a stroke starts on, what the stroke does and to which cells.
//
// With lives a stroke only ever sets unchecked cells. In classic mode it changes the cells that look like its first
// one, and it erases when that one already holds what the tool would put there.
struct StrokeRule {
    bool isClassic = false;
    bool isMarkMode = true;
    // What a mark is painted with: white in a one-colour game, like the cells' own painted colour.
    Color32 color = Color32::White;
    CrossCell first;

    // The state that the stroke puts into cells.
    CellState DragMode() const;
    bool ShouldBeAffected(const CrossCell& cell) const;
};
