#pragma once

#include <map>
#include <optional>

#include <QRect>

#include "puzzle/model/board.h"
#include "puzzle/model/board_viewport.h"
#include "puzzle/view/board_effects.h"
#include "puzzle/view/board_layout.h"

// Where the player is on the board.
struct BoardHighlight {
    // The highlighted column and row; -1 for none.
    QPoint lines{-1, -1};
    // The cells inside the selection frame; empty for none.
    QRect region;
    // From 0 at rest to 1 while the cursor draws.
    double emphasis = 0;
    // With zoom only the clue strips are tinted: there are no bars and no frame.
    bool onCells = true;
    // The size, from 0 to 1, of the small mark and the small cross that show what a tap would put under the cursor.
    double markSign = 0;
    double crossSign = 0;
};

// All that the painters need to draw a board, and the pixel geometry that they share.
struct BoardScene {
    Board board;
    BoardLayout layout;
    BoardViewport viewport;
    BoardEffects effects;
    BoardHighlight highlight;
    // Looks that stand in for those of some cells, by cell index.
    std::map<int, CellLook> overrides;
    // The row whose clue is in bold; -1 for none.
    int boldRow = -1;

    // The view on the cells, in pixels; the coordinates below count from its top left.
    QSize ViewSize() const { return board.Size() * layout.cell; }
    QPoint Corner(QPoint cell) const {
        if (board.Width() == 0 || board.Height() == 0) return {}; // no level yet
        const QPointF inView = viewport.ToView({double(cell.x()) / board.Width(), double(cell.y()) / board.Height()});
        return {qRound(inView.x() * ViewSize().width()), qRound(inView.y() * ViewSize().height())};
    }
    QRect RectOf(const QRect& cells) const {
        return {Corner(cells.topLeft()), Corner(cells.bottomRight() + QPoint(1, 1)) - QPoint(1, 1)};
    }
    QRect RectOf(QPoint cell) const { return RectOf(QRect(cell, cell)); }
};
