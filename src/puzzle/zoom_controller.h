#pragma once

#include <map>

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "engine/frame/job.h"
#include "engine/tween/tween.h"
#include "puzzle/board_pointer.h"
#include "puzzle/model/board_viewport.h"

class GameController;

// Enlarges a wide board, by a pinch or while a zoom button is held, and moves it with one finger. It gets every touch
// first and waits a moment to tell a pan or a pinch from a touch that draws, which it passes on to the board.
class ZoomController : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled NOTIFY switched)
    Q_PROPERTY(bool canZoomIn READ CanZoomIn NOTIFY switched)
    Q_PROPERTY(bool canZoomOut READ Zoomed NOTIFY switched)

public:
    explicit ZoomController(GameController& game) : _game(game) {}

    void SetBoardPointer(IBoardPointer* board) { _board = board; }
    // Follows the board's width. Switched off, it zooms out.
    void Init(bool on);
    void ResetZoom();
    // Glides back to the whole board.
    void ZoomOut();

    bool IsEnabled() const { return _enabled; }
    double ZoomValue() const { return _viewport.Scale(); }
    bool Zoomed() const { return _viewport.IsZoomed(); }
    bool CanZoomIn() const { return _maxZoom - ZoomValue() >= BoardViewport::Tolerance; }
    // Raised with Zoomed() when that or CanZoomIn() changes.
    Signal<bool> OnZoomSwitch;

    void HandleBegin(const Touch& touch);
    void HandleDrag(const Touch& touch);
    void HandleEnd(const Touch& touch);
    // A finger that is down and has not reached the board yet never will.
    void CancelWaitingTouch();
    // A zoom button went down or up.
    Q_INVOKABLE void Hold(bool zoomIn, bool held);

    // For analytics: how often the pinch turned, and whether the board ended larger.
    int DragUsed = 0;
    bool ZoomIncreased = false;

signals:
    void switched();

private:
    enum class ZoomState { None, Interaction, Drag, Canceled };

    void PassToBoard(const Touch& touch);
    void HandleMovement(const Touch& touch);
    void CountPinchTurn(double change);
    void CompleteInput();
    void SendZoomUsedEvent(bool increased);
    void SetZoom(double value);
    void MoveTo(const BoardViewport& viewport, bool immediate = true);
    double GetTouchDistance() const;
    QPointF OnBoard(QPointF scenePosition) const;

    GameController& _game;
    IBoardPointer* _board = nullptr;
    bool _enabled = false;
    double _maxZoom = 1;
    // Where the board is, or where it is gliding to.
    BoardViewport _viewport;
    // The last point of the board that was touched; it stays in place while zooming.
    QPointF _pivot;
    Tween _glide;

    ZoomState _state = ZoomState::None;
    std::map<int, QPointF> _fingers;
    JobHandle _wait;
    JobHandle _hold;
    // Set during a pinch or a hold.
    std::optional<double> _zoomBeforeInteraction;
    std::optional<bool> _pinchGrows;
    double _pinchDistance = 0;
};
