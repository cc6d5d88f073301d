#pragma once

#include <QObject>

#include "engine/frame/job.h"
#include "engine/tween/tween.h"
#include "puzzle/board_pointer.h"
#include "puzzle/stroke_input.h"
#include "puzzle/view/board_scene.h"

// Drawing through a cursor, for boards whose cells are smaller than a fingertip. A tap sets the cursor's cell. A long
// press starts a line from there, which is only a preview until the finger lifts. The cursor moves like a trackpad's
// pointer; on a board that can be zoomed it sits under the finger instead. A zoomed board without the cursor setting
// works the same way, but its lines are drawn as they go, as a finger draws.
class CursorInput final : public IBoardPointer {
public:
    CursorInput(GameController& game, StrokeInput& stroke) : _game(game), _stroke(stroke) {}

    // Puts the cursor in the middle of the board, or takes it away.
    void Setup(bool inUse, bool followsFinger, bool drawsDirectly);
    bool DrawsDirectly() const { return _drawsDirectly; }
    // The cells in the previewed line; 0 until it has left its first, and when lines are drawn as they go.
    int PreviewLength() const;
    // Shows inside the cursor what a tap would put there.
    void RefreshPenModeIndicator();

    void Down(const Touch& touch) override;
    void BeginDrag(double secondsHeld) override;
    void Drag(const Touch& touch) override;
    void Up(const Touch& touch) override;
    void Cancel() override;

private:
    enum class Axis { Free, Row, Column };

    QPoint Cell() const { return StrokeInput::CellAt(_position); }
    void MoveTo(QPointF position);
    void ActivateLongPress();
    void PaintLine(QPoint from);
    void CountUse(const QString& event, const Touch& touch, std::optional<QString> length);
    void UpdateHighlightForCell();
    void ShowPreview();
    // Swells the frame while the cursor is at work.
    void CursorIndicateActive(bool active);
    Tween AnimateHighlight(double BoardHighlight::*value, double to);

    GameController& _game;
    StrokeInput& _stroke;
    bool _inUse = false;
    bool _followsFinger = false;
    bool _drawsDirectly = false;
    QPointF _position; // in cells
    QPoint _pressedCell;
    double _pressedAt = 0;
    // The press is a tap if it ends before it has become a long one.
    bool _isTap = false;
    // Set while drawing.
    std::optional<QPoint> _lineStart;
    Axis _axis = Axis::Free;
    // The cells that a line drawn as it goes has gone over, for the frame.
    QRect _drawn;
    JobHandle _longPress;
    JobHandle _tapEnd;
    Tween _emphasis;
    Tween _signs;
    QObject _lifetime;
};
