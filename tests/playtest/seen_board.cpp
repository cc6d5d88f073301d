/*
 * Reads the board off a screen: clues, marks and scene rectangles, but not the solution in the
 * model. Under goes depth first through the visible items and hands the first grid whose board has
 * a size to Read.
 */
#include "playtest/seen_board.h"

#include "puzzle/view/cross_grid.h"

namespace {

SeenBoard Read(const CrossGrid& grid) {
    const Board& board = grid.Model();
    SeenBoard seen;
    seen.rect = grid.mapRectToScene(grid.RectOfCells({{}, board.Size()}));
    seen.view = seen.rect & grid.CellsItem()->mapRectToScene({{}, grid.CellsItem()->size()});
    for (const CrossColumn& line : board.Columns()) {
        SeenBoard::Clue& clue = (line.IsRow() ? seen.rows : seen.columns).emplace_back();
        for (const auto& number : line.Indicators())
            clue.emplace_back(number.digit, (board.IsMulticolor() ? number.color : Color32::Black).ToHexRgb());
    }
    for (int y = 0; y < board.Height(); ++y) {
        QString& row = seen.cells.emplace_back();
        // The state's number picks the letter, so CellState must keep the order Unchecked, Marked,
        // Crossed.
        for (int x = 0; x < board.Width(); ++x) row += "?Ox"[int(board.GetCell({x, y}).state)];
    }
    return seen;
}

} // namespace

std::optional<SeenBoard> SeenBoard::Under(const QQuickItem* screen) {
    if (!screen->isVisible()) return {};
    if (const auto* grid = qobject_cast<const CrossGrid*>(screen); grid && !grid->Model().Size().isEmpty())
        return Read(*grid);
    for (const QQuickItem* child : screen->childItems())
        if (auto seen = Under(child)) return seen;
    return {};
}

QPointF SeenBoard::Centre(QPoint cell) const {
    // The half leads to the middle: with 10 columns over 300 pixels, column 2 lies 2.5 * 300 / 10
    // = 75 from the left.
    return rect.topLeft() + QPointF((cell.x() + 0.5) * rect.width() / Size().width(),
                                    (cell.y() + 0.5) * rect.height() / Size().height());
}
