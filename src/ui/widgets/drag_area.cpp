/*
 * Tells a sideways drag from a tap or a vertical scroll. Events reach Follow both directly and
 * through the child filter, so a press on an inner button can still become a drag. A press records
 * the start, moves past the threshold decide the direction, and a release or a lost grab ends it.
 */
#include "ui/widgets/drag_area.h"

#include "engine/frame/clock.h"

namespace {

constexpr double DragThreshold = 10;
constexpr double RestingSeconds = 0.1;

} // namespace

DragArea::DragArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

bool DragArea::childMouseEventFilter(QQuickItem*, QEvent* event) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    return mouse && Follow(mouse);
}

bool DragArea::Follow(QMouseEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && Interactive) {
        _pressPosition = event->scenePosition();
        _distance = _velocity = 0;
        _lastMoveTime = Time::Real();
    } else if (event->type() == QEvent::MouseMove && _pressPosition) {
        MoveTo(event);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        EndDrag();
    }
    return _dragging;
}

void DragArea::MoveTo(QMouseEvent* event) {
    const QPointF moved = event->scenePosition() - *_pressPosition;
    if (!_dragging) {
        if (std::max(std::abs(moved.x()), std::abs(moved.y())) <= DragThreshold) return;
        // A mostly vertical move gives up this press, and later moves are ignored until the next
        // one. An exact diagonal counts as sideways.
        if (std::abs(moved.x()) < std::abs(moved.y())) return _pressPosition.reset();
        event->setExclusiveGrabber(event->point(0), this);
        setKeepMouseGrab(true);
        _dragging = true;
        OnBeginDrag();
    }
    // A purely vertical move leaves the time of the last move alone, so the finger can still count
    // as resting.
    if (moved.x() == _distance) return;
    // The interval is at least a sixtieth of a second, so events close together can't inflate the
    // speed: 6 pixels in 5 ms give 360 a second, not 1200.
    _velocity = (moved.x() - _distance) / std::max(Time::Real() - _lastMoveTime, 1.0 / 60);
    _lastMoveTime = Time::Real();
    _distance = moved.x();
    OnDrag(_distance);
}

void DragArea::EndDrag() {
    _pressPosition.reset();
    // A release can be followed by the loss of the grab, which comes here too; the flag lets
    // OnEndDrag run once per drag.
    if (!std::exchange(_dragging, false)) return;
    setKeepMouseGrab(false);
    OnEndDrag(_distance, Time::Real() - _lastMoveTime > RestingSeconds ? 0 : _velocity);
}
