#pragma once

#include <vector>

#include <QSize>

#include "puzzle/model/board.h"

// The largest board that fits a space together with its clues. All measures are whole device pixels, so that every
// cell has the same size and every grid line is sharp.
struct BoardLayout {
    int cell = 0;
    int fontSize = 0;
    // The border round the cells.
    int frame = 0;
    // Between the border and a clue panel.
    int gap = 0;
    // The width of the row clues and the height of the column clues.
    int rowDepth = 0;
    int columnDepth = 0;

    static BoardLayout Fit(const Board& board, QSize space, int largestFont);
    bool operator==(const BoardLayout&) const = default;

    // The cells with their border.
    QSize FieldSize(const Board& board) const { return board.Size() * cell + QSize(frame, frame) * 2; }
    QSize TotalSize(const Board& board) const { return FieldSize(board) + QSize(rowDepth + gap, columnDepth + gap); }
};

// The length that a number takes along its line's strip, in font sizes.
double ClueSlot(const CrossColumn& line, const CrossColumn::IndicatorState& number);
// The length of a whole clue, with the strip's padding, in font sizes.
double ClueLength(const CrossColumn& line);

// After how many of the `cells` of a row or column a block divider is drawn.
std::vector<int> Dividers(QSize boardSize, int cells);
