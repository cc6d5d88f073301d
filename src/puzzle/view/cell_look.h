#pragma once

#include <QColor>
#include <QEasingCurve>

#include "puzzle/model/cross_cell.h"
#include "puzzle/view/board_colors.h"

// How one cell is drawn at one moment. Effects change a cell's look, never its state.
struct CellLook {
    QColor fill = BoardColors::Paper;
    QColor frame = BoardColors::GridLine;
    QColor cross = BoardColors::WithAlpha(BoardColors::Cross, 0);
    double scale = 1;
    // The frame goes all round the cell, over its neighbours' grid lines.
    bool outlined = false;

    static CellLook Filled(const QColor& color);
    // A cell at rest; `color` counts only for a mark in a multicolour game.
    static CellLook Of(CellState state, Color32 color, bool isMulticolor);
    // A cell that the cursor's stroke is about to turn into `state`.
    static CellLook Preview(CellState state);

    CellLook BlendedTo(const CellLook& other, double t) const;
};

// How far a step of an effect has come, from 0 before `start` to 1 after its `duration`.
double Phase(double time, double start, double duration, QEasingCurve::Type ease = QEasingCurve::OutQuad);
