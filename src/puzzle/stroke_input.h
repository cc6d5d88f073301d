#pragma once

#include <optional>

#include <QPointF>
#include <QtMath>

#include "puzzle/model/stroke_path.h"
#include "puzzle/model/stroke_rule.h"

class GameController;

// One stroke at a time: it starts on a cell and then changes every cell it enters along one row or column. The finger
// and the cursor both draw through it.
class StrokeInput {
public:
    explicit StrokeInput(GameController& game) : _game(game) {}

    // A cell off the board starts no stroke. In hint mode the touch takes a hint instead.
    void Begin(QPoint cell);
    void MoveTo(QPoint cell);
    // The stroke changes no further cells.
    void Cancel() { _path.reset(); }
    void End();
    bool IsRunning() const { return _path.has_value(); }

    const StrokeRule& Rule() const { return _rule; }
    // The rule of a stroke that would start on this cell now.
    StrokeRule RuleFrom(QPoint cell) const;
    // The cells that the stroke has affected so far.
    int MarkedCount() const { return _markedCount; }

    // The cell at a position that is given in cells.
    static QPoint CellAt(QPointF position) { return {qFloor(position.x()), qFloor(position.y())}; }

private:
    bool IsBoardLocked() const;
    void Enter(QPoint cell);

    GameController& _game;
    StrokeRule _rule;
    std::optional<StrokePath> _path;
    int _markedCount = 0;
};
