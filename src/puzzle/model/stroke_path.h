#pragma once

#include <vector>

#include <QPoint>
#include <QSize>

// Follows a finger from the cell where it came down and names the cells it enters. The first step along a row or a
// column fixes the stroke to that line, and cells that a fast finger skips are entered in order.
class StrokePath {
public:
    StrokePath(QSize boardSize, QPoint start) : _boardSize(boardSize), _start(start), _last(start) {}

    // `cell` may lie anywhere; the cells returned are all on the board.
    std::vector<QPoint> MoveTo(QPoint cell);

private:
    enum class Axis { Free, Row, Column };

    QSize _boardSize;
    QPoint _start;
    QPoint _last;
    Axis _axis = Axis::Free;
};
