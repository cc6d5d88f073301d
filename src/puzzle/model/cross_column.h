#pragma once

#include <span>
#include <vector>

#include <QPoint>
#include <QString>

#include "puzzle/model/cross_cell.h"

// The clue of one row or column, and how much of it the player's marks satisfy.
class CrossColumn {
public:
    enum class Direction { Column, Row };

    // One clue number: the length of a run and, in a multicolour game, its colour.
    struct IndicatorState {
        int digit = 0;
        Color32 color = Color32::White;
        bool marked = false;
    };

    // What a check found to be new.
    struct Change {
        bool completed = false;
        // The numbers that have just been satisfied while the line is still open.
        std::vector<int> satisfied;
    };

    // Takes the clue from the solution of `cells`, which are the line's cells in order.
    CrossColumn(Direction dir, int coord, std::span<const CrossCell> cells, bool isMulticolor);

    // A number counts as satisfied only once everything between it and an end of its line is settled.
    Change CompareRowMap(std::span<const CrossCell> cells);

    Direction Dir() const { return _dir; }
    bool IsRow() const { return _dir == Direction::Row; }
    int Coord() const { return _coord; }
    int Size() const { return _size; }
    QPoint CellAt(int index) const { return IsRow() ? QPoint(index, _coord) : QPoint(_coord, index); }
    const std::vector<IndicatorState>& Indicators() const { return _indicators; }
    bool IsComplete() const { return _isComplete; }
    // "Row:3 1".
    QString ToString() const;

private:
    std::vector<bool> SettledNumbers(std::span<const CrossCell> cells) const;

    Direction _dir;
    int _coord;
    int _size;
    std::vector<IndicatorState> _indicators;
    bool _isComplete = false;
};
