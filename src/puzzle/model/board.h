#pragma once

#include <functional>
#include <vector>

#include <QPoint>
#include <QSize>

#include "puzzle/model/cross_cell.h"
#include "puzzle/model/cross_column.h"

class PictureData;

enum class MoveOutcome { Unchanged, Changed, Mistake };

// The cells and clue lines of one puzzle, and the rule that decides what a move does to them.
// It is a plain value that knows nothing of screens, lives or sounds. Coordinates count from the top left.
class Board {
public:
    // A board without solid cells.
    explicit Board(QSize size = {0, 0}, bool isMulticolor = false);
    Board(const PictureData& picture, bool isMulticolor);

    QSize Size() const { return _size; }
    int Width() const { return _size.width(); }
    int Height() const { return _size.height(); }
    // Wide boards get the zoom and the cursor.
    bool IsWide() const { return Width() > 10; }
    bool IsMulticolor() const { return _isMulticolor; }
    bool HasCell(QPoint at) const { return at.x() >= 0 && at.y() >= 0 && at.x() < Width() && at.y() < Height(); }
    const CrossCell& GetCell(QPoint at) const { return _cells.at(IndexOf(at)); }
    const std::vector<CrossCell>& Cells() const { return _cells; }
    QPoint CoordOf(int index) const { return {index % Width(), index / Width()}; }

    // The columns from the left, then the rows from the top.
    const std::vector<CrossColumn>& Columns() const { return _lines; }
    const CrossColumn& GetCol(int x) const { return _lines.at(x); }
    const CrossColumn& GetRow(int y) const { return _lines.at(Width() + y); }

    // In classic mode every move is accepted.
    bool HeartlessMode() const { return _heartlessMode; }
    void SetHeartlessMode(bool heartless) { _heartlessMode = heartless; }

    // The player's move. A mistake leaves the cell as it was. `color` counts only in a multicolour game.
    MoveOutcome Move(QPoint at, CellState state, Color32 color);
    // Puts the right state into a cell.
    MoveOutcome ApplyColor(QPoint at);
    // Changes a cell without asking the move rule.
    void SetStateSilent(QPoint at, CellState state, Color32 color = Color32::White);
    // Changes the solution; the clues follow at the next RefreshColumns.
    void SetSolid(QPoint at, bool solid) { _cells.at(IndexOf(at)).isSolid = solid; }
    void SetLocked(QPoint at, bool locked) { _cells.at(IndexOf(at)).Locked = locked; }
    // Crosses out `share` of the empty cells; `pick(n)` chooses one of the n that are left.
    void AddStartCrosses(float share, const std::function<int(int)>& pick);

    // Changing a cell does not check its lines: the caller does, to learn what has just been satisfied.
    CrossColumn::Change CompareRowMap(const CrossColumn& line);
    // Takes every clue from the solution anew and checks it.
    void RefreshColumns();
    bool IsSolved() const;

    int SolidsTotal() const;
    int GetAmountOf(CellState state) const;
    int GetAmountOfRight() const;
    int GetAmountOfWrong() const;
    // Marks over solid cells, or crosses over empty cells.
    float GetSolvedPercent(bool dots) const;

private:
    size_t IndexOf(QPoint at) const { return HasCell(at) ? at.x() + at.y() * Width() : _cells.size(); }
    std::vector<CrossCell> LineCells(CrossColumn::Direction dir, int coord) const;
    MoveOutcome Accept(QPoint at, CellState state, Color32 color);

    QSize _size;
    bool _isMulticolor;
    bool _heartlessMode = false;
    std::vector<CrossCell> _cells;
    std::vector<CrossColumn> _lines;
};
