#pragma once

#include <QObject>

#include "engine/items/pointer_area.h"
#include "puzzle/board_pointer.h"
#include "puzzle/cursor_input.h"
#include "puzzle/stroke_input.h"

// Where the touches on the board go. With zoom on, the zoom controller first keeps the pans and pinches for itself.
// The rest draw: directly under the finger, or through the cursor.
class BoardInput : public QObject, private IBoardPointer {
    Q_OBJECT
    QML_ANONYMOUS
    // The length of the stroke, shown near the finger; 0 hides it. The position is in the grid item's coordinates.
    Q_PROPERTY(int penCount MEMBER _penCount NOTIFY penCounterChanged)
    Q_PROPERTY(QPointF penPosition MEMBER _penPosition NOTIFY penCounterChanged)
    Q_PROPERTY(bool cursorOffered MEMBER _cursorOffered NOTIFY controlsChanged)
    Q_PROPERTY(bool cursorActivated MEMBER _cursorActivated NOTIFY controlsChanged)

public:
    explicit BoardInput(GameController& game) : _game(game), _stroke(game), _cursor(game, _stroke) {}

    void Listen(PointerArea& area);
    StrokeInput& Stroke() { return _stroke; }

    bool IsPenControl() const;
    // Follows the settings, the board's size and the zoom.
    void SetupControlsMode();
    Q_INVOKABLE void ToggleCursor();

    // The finger that is down draws no more.
    void CancelStroke();
    void CancelCursorStroke();

signals:
    void penCounterChanged();
    void controlsChanged();

private:
    void Down(const Touch& touch) override;
    void BeginDrag(double secondsHeld) override;
    void Drag(const Touch& touch) override;
    void Up(const Touch& touch) override;
    void Cancel() override;

    // The cells that the running stroke has changed, for the counter; 0 while it is too short to show.
    int StrokeLength() const;
    void ShowPenCounter(int count, QPointF scenePosition = {});

    enum class Gesture { None, Direct, Cursor };

    GameController& _game;
    StrokeInput _stroke;
    CursorInput _cursor;
    Gesture _gesture = Gesture::None;
    bool _dragging = false;

    int _penCount = 0;
    QPointF _penPosition;
    bool _cursorOffered = false;
    bool _cursorActivated = false;
};
