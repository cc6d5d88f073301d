/*
 * Sorts touches into drawing, panning and pinching, and keeps the board's viewport. A first finger
 * waits in None. It becomes an Interaction when the wait runs out, when it moves on an unzoomed
 * board or when it lifts, and a Drag when it moves on a zoomed board or a second finger joins.
 * CompleteInput returns to None once the last finger is up. Changes of zoom and place go through
 * MoveTo, which passes them to the grid. The board pointer has to be set before the first touch.
 */
#include "puzzle/zoom_controller.h"

#include <QLineF>

#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"
#include "puzzle/game_controller.h"

namespace {

constexpr double DefineTime = 0.1;
// At the largest zoom a little more than this many columns are in view.
constexpr double ZoomGridSize = 10;
constexpr double ZoomSpeed = 0.85; // a second
constexpr double ZoomTime = 0.2;
// The change of the fingers' distance, in window pixels, that makes one step of a pinch.
constexpr double PinchStep = 20;

} // namespace

void ZoomController::Init(bool on) {
    if (!on) ZoomOut();
    _enabled = on;
    // 20 columns give 2 - 0.05 = 1.95, which shows about 10.3 of them; 10 or fewer give 1, which
    // is no zoom.
    _maxZoom = std::max(1.0, _game.Model().Width() / ZoomGridSize - 0.05);
    Input::Instance().SetMultiTouchEnabled(on);
    if (!on) _fingers.clear();
    if (_fingers.empty()) _state = ZoomState::None;
    emit switched();
}

void ZoomController::ResetZoom() {
    _pivot = {};
    _zoomBeforeInteraction.reset();
    MoveTo({});
}

void ZoomController::ZoomOut() {
    if (ZoomValue() > 1) MoveTo({}, false);
}

void ZoomController::HandleBegin(const Touch& touch) {
    _fingers[touch.id] = touch.position;
    if (_fingers.size() == 1) {
        _wait = Timers::After(this, DefineTime, [this, touch] {
            PassToBoard(touch);
            _board->BeginDrag(DefineTime);
        });
    } else if (_state == ZoomState::Interaction) {
        // A drawing cut short by a second finger stays canceled while fingers are down, so it
        // cannot turn into a pinch.
        _state = ZoomState::Canceled;
        _board->Cancel();
    } else if (_state == ZoomState::None) {
        _wait.Cancel();
        _state = ZoomState::Drag;
    }
}

void ZoomController::CancelWaitingTouch() {
    if (_state != ZoomState::None || _fingers.empty()) return;
    _wait.Cancel();
    _state = ZoomState::Canceled;
}

void ZoomController::PassToBoard(const Touch& touch) {
    _state = ZoomState::Interaction;
    _pivot = OnBoard(touch.position);
    _board->Down(touch);
}

void ZoomController::HandleDrag(const Touch& touch) {
    if (!_fingers.contains(touch.id)) return;
    if (_state == ZoomState::None) {
        if (!IBoardPointer::HasMoved(touch)) return;
        _wait.Cancel();
        if (Zoomed()) {
            _state = ZoomState::Drag;
        } else {
            PassToBoard(touch);
            _board->BeginDrag(0);
        }
    }
    if (_state == ZoomState::Drag) HandleMovement(touch);
    // A touch passed on just above gets its Down and its first Drag from the same event.
    if (_state == ZoomState::Interaction) {
        _pivot = OnBoard(touch.position);
        _board->Drag(touch);
    }
}

void ZoomController::HandleMovement(const Touch& touch) {
    const double before = GetTouchDistance();
    const QPointF step = touch.position - std::exchange(_fingers[touch.id], touch.position);
    const double distance = GetTouchDistance();

    // The board follows the middle of the fingers.
    const auto count = double(_fingers.size());
    QPointF middle;
    for (const auto& [id, position] : _fingers) middle += position / count;
    // When one of two fingers moves 10 pixels, the middle moves 5. The pan comes before the zoom,
    // so that the pivot is the point now under the fingers.
    MoveTo(_viewport.Panned((OnBoard(middle) - OnBoard(middle - step / count)) * ZoomValue()));
    _pivot = OnBoard(middle);
    // One finger, or two on the same spot, give no ratio to zoom by.
    if (before <= 0 || distance <= 0) return;

    if (!_zoomBeforeInteraction) _zoomBeforeInteraction = ZoomValue();
    CountPinchTurn(distance - before);
    // From 100 to 110 pixels apart, a zoom of 1.5 becomes 1.65.
    SetZoom(ZoomValue() * distance / before);
}

void ZoomController::CountPinchTurn(double change) {
    _pinchDistance += change;
    if (std::abs(_pinchDistance) <= PinchStep) return;
    _pinchDistance = 0;
    // An empty _pinchGrows differs from either direction, so the first step already counts as one;
    // only a DragUsed above 1 means a real turn.
    if (std::exchange(_pinchGrows, change > 0) != (change > 0)) ++DragUsed;
}

void ZoomController::HandleEnd(const Touch& touch) {
    if (_fingers.erase(touch.id) == 0) return;
    _wait.Cancel();
    // A tap shorter than the wait reaches the board as Down and Up together.
    if (_state == ZoomState::None) PassToBoard(touch);
    if (_state == ZoomState::Interaction) _board->Up(touch);
    if (_fingers.empty()) CompleteInput();
}

void ZoomController::CompleteInput() {
    _state = ZoomState::None;
    _pinchGrows.reset();
    _pinchDistance = 0;
    if (_zoomBeforeInteraction) SendZoomUsedEvent(ZoomValue() > *_zoomBeforeInteraction);
}

void ZoomController::Hold(bool zoomIn, bool held) {
    _hold.Cancel();
    if (!held) return SendZoomUsedEvent(zoomIn);

    _zoomBeforeInteraction = ZoomValue();
    const auto step = [this, zoomIn] { SetZoom(ZoomValue() + Time::Delta() * (zoomIn ? ZoomSpeed : -ZoomSpeed)); };
    step();
    _hold = Timers::EveryFrame(this, step);
}

void ZoomController::SendZoomUsedEvent(bool increased) {
    const double before = std::exchange(_zoomBeforeInteraction, std::nullopt).value_or(ZoomValue());
    ZoomIncreased = increased;
    // DragUsed and ZoomIncreased can be read while the event fires, so the count is reset only
    // afterwards.
    if (DragUsed > 1 || std::abs(ZoomValue() - before) > BoardViewport::Tolerance) _game.Fire("g_zoom_use_plus");
    DragUsed = 0;
}

void ZoomController::SetZoom(double value) {
    if (!_game.IsResult) MoveTo(_viewport.Zoomed(std::clamp(value, 1.0, _maxZoom), _pivot));
}

void ZoomController::MoveTo(const BoardViewport& viewport, bool immediate) {
    // An earlier glide has to end first, or it would go on placing the grid. _viewport takes the
    // target at once, so Zoomed() and CanZoomIn() answer for the end of a glide, not for what is
    // on the screen.
    _glide.Kill(true);
    const std::pair before(Zoomed(), CanZoomIn());
    const BoardViewport from = std::exchange(_viewport, viewport);
    if (immediate) {
        _game.Grid().SetViewport(viewport);
    } else {
        const auto place = [this, from, viewport](double t) { _game.Grid().SetViewport(from.Blended(viewport, t)); };
        _glide = Tweens::Value(this, 0, 1, ZoomTime, place).SetEase(Ease::Linear);
    }
    if (before == std::pair(Zoomed(), CanZoomIn())) return;
    emit switched();
    OnZoomSwitch.Emit(Zoomed());
}

double ZoomController::GetTouchDistance() const {
    if (_fingers.size() < 2) return 0;
    // Measures between the two lowest ids; a third finger counts for the middle but not for the
    // distance.
    return QLineF(_fingers.begin()->second, std::next(_fingers.begin())->second).length();
}

QPointF ZoomController::OnBoard(QPointF scenePosition) const {
    const QPointF cells = _game.Grid().ToCells(scenePosition);
    return {cells.x() / _game.Model().Width(), cells.y() / _game.Model().Height()};
}
