/*
 * Cells are kept row by row in one vector and clue lines in another. Move judges what the player
 * asks for and hands an accepted move to Accept, which writes it through SetStateSilent; none of
 * these touches the lines. After a change the caller therefore runs CompareRowMap on the row and
 * the column through the cell, or RefreshColumns for the whole board, and only then is IsSolved up
 * to date.
 */
#include "puzzle/model/board.h"

#include <algorithm>

#include "picture/picture_data.h"

using Direction = CrossColumn::Direction;

Board::Board(QSize size, bool isMulticolor)
    : _size(size), _isMulticolor(isMulticolor), _cells(size_t(size.width()) * size.height()) {
    RefreshColumns();
}

Board::Board(const PictureData& picture, bool isMulticolor) : Board(picture.size, isMulticolor) {
    for (size_t i = 0; i < _cells.size(); ++i) {
        const QPoint at = CoordOf(int(i));
        _cells[i].isSolid = picture.GetCell(at.x(), at.y());
        _cells[i].cellColor = picture.GetColoredCell(at.x(), at.y());
    }
    // The delegated constructor built the lines while all cells were still empty, so they are
    // built again now that the solution is in place.
    RefreshColumns();
}

MoveOutcome Board::Move(QPoint at, CellState state, Color32 color) {
    const CrossCell& cell = GetCell(at);
    if (_heartlessMode) return Accept(at, state, color);
    // Only the state is compared, so with lives a marked cell cannot be repainted in another
    // colour.
    if (cell.Locked || state == cell.state) return MoveOutcome::Unchanged;

    const bool wrongState = state != CellState::Unchecked && state != cell.RightState();
    const bool wrongColor = _isMulticolor && cell.isSolid && color != cell.cellColor;
    return wrongState || wrongColor ? MoveOutcome::Mistake : Accept(at, state, color);
}

MoveOutcome Board::ApplyColor(QPoint at) {
    const CrossCell& cell = GetCell(at);
    return Accept(at, cell.RightState(), cell.cellColor);
}

MoveOutcome Board::Accept(QPoint at, CellState state, Color32 color) {
    const CrossCell before = GetCell(at);
    if (!before.Locked) SetStateSilent(at, state, color);
    // The whole cell is compared, so in classic mode a new colour on a marked cell counts as a
    // change too.
    return GetCell(at) == before ? MoveOutcome::Unchanged : MoveOutcome::Changed;
}

void Board::SetStateSilent(QPoint at, CellState state, Color32 color) {
    // IndexOf turns a point off the board into the size of the vector, so at() throws instead of
    // reaching a cell of another row.
    CrossCell& cell = _cells.at(IndexOf(at));
    cell.state = state;
    cell.paintedColor = _isMulticolor && cell.IsMarked() ? color : Color32::White;
}

void Board::AddStartCrosses(float share, const std::function<int(int)>& pick) {
    std::vector<CrossCell*> empty;
    for (CrossCell& cell : _cells)
        if (!cell.isSolid) empty.push_back(&cell);

    // With 20 empty cells and a share of 0.25 the threshold is 15, so five cells are crossed.
    // Fractions round up: a share of 0.23 gives 15.4, and the loop also stops at 15.
    const float threshold = (1 - share) * float(empty.size());
    while (!empty.empty() && float(empty.size()) > threshold) {
        const auto chosen = empty.begin() + pick(int(empty.size()));
        (*chosen)->state = CellState::Crossed;
        empty.erase(chosen);
    }
}

std::vector<CrossCell> Board::LineCells(Direction dir, int coord) const {
    const bool isRow = dir == Direction::Row;
    std::vector<CrossCell> cells;
    for (int i = 0; i < (isRow ? Width() : Height()); ++i)
        cells.push_back(GetCell(isRow ? QPoint(i, coord) : QPoint(coord, i)));
    return cells;
}

CrossColumn::Change Board::CompareRowMap(const CrossColumn& line) {
    // With lives nothing wrong ever reaches the board, so a complete line stays complete.
    if (line.IsComplete() && !_heartlessMode) return {};
    return _lines.at(line.Coord() + (line.IsRow() ? Width() : 0)).CompareRowMap(LineCells(line.Dir(), line.Coord()));
}

void Board::RefreshColumns() {
    // This invalidates every reference taken from Columns, GetCol or GetRow.
    _lines.clear();
    for (int x = 0; x < Width(); ++x)
        _lines.emplace_back(Direction::Column, x, LineCells(Direction::Column, x), _isMulticolor);
    for (int y = 0; y < Height(); ++y)
        _lines.emplace_back(Direction::Row, y, LineCells(Direction::Row, y), _isMulticolor);
}

bool Board::IsSolved() const {
    // all_of is true for an empty range, so without the first test a board of size 0 would count
    // as solved.
    return !_lines.empty() && std::ranges::all_of(_lines, &CrossColumn::IsComplete);
}

int Board::SolidsTotal() const {
    return int(std::ranges::count(_cells, true, &CrossCell::isSolid));
}

int Board::GetAmountOf(CellState state) const {
    return int(std::ranges::count(_cells, state, &CrossCell::state));
}

// Only the place counts: a mark of the wrong colour on a solid cell is included.
int Board::GetAmountOfRight() const {
    return int(std::ranges::count_if(_cells, [](const CrossCell& cell) { return cell.isSolid && cell.IsMarked(); }));
}

int Board::GetAmountOfWrong() const {
    return GetAmountOf(CellState::Marked) - GetAmountOfRight();
}

float Board::GetSolvedPercent(bool dots) const {
    const int total = dots ? SolidsTotal() : int(_cells.size()) - SolidsTotal();
    return total == 0 ? 0 : float(GetAmountOf(dots ? CellState::Marked : CellState::Crossed)) / float(total);
}
