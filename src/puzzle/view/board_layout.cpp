/*
 * Finds the largest whole-pixel cell at which the board and its clue strips fit the space
 * together. Clues are measured in font sizes first, so Fit can try one cell size after another and
 * only rescale the longest row and column clue to the font of each.
 */
#include "puzzle/view/board_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double StripPadding = 0.25;
// Even short clues get a strip that reads as one.
constexpr double ShortestStrip = 3.4;

// Small cells get numbers as large as fit; large cells leave more of the room to the board.
int FontSizeFor(int cell, int largestFont) {
    // With a largest font of 30, cells of 10 get min(7, 12) = 7 and cells of 40 get min(28, 21) =
    // 21. The upper bound is kept at 1 or more because std::clamp needs it no lower than the lower
    // one.
    return std::clamp(qRound(std::min(0.7 * cell, 0.3 * (cell + largestFont))), 1, std::max(1, largestFont));
}

} // namespace

double ClueSlot(const CrossColumn& line, const CrossColumn::IndicatorState& number) {
    if (!line.IsRow()) return 1.32;
    // A small board can spare the width for square tiles.
    if (line.Size() <= 5) return 1.32;
    return number.digit < 10 ? 1.02 : 1.5;
}

double ClueLength(const CrossColumn& line) {
    double length = StripPadding;
    for (const auto& number : line.Indicators()) length += ClueSlot(line, number);
    return length;
}

BoardLayout BoardLayout::Fit(const Board& board, QSize space, int largestFont) {
    if (board.Size().isEmpty()) return {};
    double longestRow = ShortestStrip;
    double longestColumn = ShortestStrip;
    for (const CrossColumn& line : board.Columns()) {
        double& longest = line.IsRow() ? longestRow : longestColumn;
        longest = std::max(longest, ClueLength(line));
    }

    BoardLayout layout;
    layout.frame = std::max(2, qRound(std::min(space.width(), space.height()) / 260.0));
    layout.gap = layout.frame + 1;
    // The start ignores the clues and is thus an upper bound. At a cell of 1 the layout is
    // returned even if it does not fit, which ends the loop.
    for (layout.cell = std::max(1, space.width() / board.Width());; --layout.cell) {
        layout.fontSize = FontSizeFor(layout.cell, largestFont);
        layout.rowDepth = int(std::ceil(longestRow * layout.fontSize));
        layout.columnDepth = int(std::ceil(longestColumn * layout.fontSize));
        const QSize total = layout.TotalSize(board);
        if (layout.cell == 1 || (total.width() <= space.width() && total.height() <= space.height())) return layout;
    }
}

std::vector<int> Dividers(QSize boardSize, int cells) {
    if (boardSize.height() <= 5) return {};
    const int blocks = boardSize.width() > 15 ? 4 : boardSize.width() > 12 ? 3 : 2;
    std::vector<int> after;
    // Rounds up, so uneven blocks put the larger one first: 7 cells in 2 blocks divide after 4,
    // and 20 cells in 4 blocks after 5, 10 and 15.
    for (int block = 1; block < blocks; ++block) after.push_back((cells * block + blocks - 1) / blocks);
    return after;
}
