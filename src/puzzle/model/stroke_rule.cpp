/*
 * Both answers rest on a copy of the first cell, so they hold after the stroke has changed it.
 */
#include "puzzle/model/stroke_rule.h"

CellState StrokeRule::DragMode() const {
    const CellState tool = isMarkMode ? CellState::Marked : CellState::Crossed;
    const bool erases = isClassic && first.state == tool && (!isMarkMode || first.paintedColor == color);
    return erases ? CellState::Unchecked : tool;
}

bool StrokeRule::ShouldBeAffected(const CrossCell& cell) const {
    if (!isClassic) return cell.state == CellState::Unchecked;
    // Marks of another colour join only if the stroke began on that colour.
    if (cell.IsMarked() && cell.paintedColor != color) return cell.paintedColor == first.paintedColor;
    return cell.state == first.state;
}
