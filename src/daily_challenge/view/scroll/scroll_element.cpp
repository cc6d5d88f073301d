/*
 * Turns mouse events, its own or a child's, into swipe signals. Press notes the start, Move begins
 * a drag beyond the threshold and Release ends it. Listeners get OnActivated, OnDragged, a page
 * step if the swipe was long enough, then OnDeactivated.
 */
#include "daily_challenge/view/scroll/scroll_element.h"

namespace Corvane::DailyChallenge {

namespace {

constexpr double SwipePixels = 10;

} // namespace

ScrollElement::ScrollElement(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

// The press passes through, so a button inside can still be tapped. Once a drag begins, the grab
// moves here and the release arrives here too.
bool ScrollElement::childMouseEventFilter(QQuickItem*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        Press(mouse->scenePosition().x());
        return false;
    }
    Move(mouse->scenePosition().x());
    if (_dragging) mouse->setExclusiveGrabber(mouse->point(0), this);
    return _dragging;
}

void ScrollElement::Press(double x) {
    _startX = _lastX = x;
}

void ScrollElement::Move(double x) {
    if (!_dragging) {
        // Checked only before a drag begins, so one under way runs to its end after Switch(false).
        if (!_active || std::abs(x - _startX) <= SwipePixels) return;
        _dragging = true;
        OnActivated.Emit();
    }
    OnDragged.Emit(x - std::exchange(_lastX, x));
}

void ScrollElement::Release() {
    // Release and loss of the grab can both end a swipe; the flag lets the first through.
    if (!std::exchange(_dragging, false)) return;
    // From 300 to 200 gives +1; a finger brought back near its start turns no page.
    if (const double distance = _startX - _lastX; std::abs(distance) > SwipePixels) {
        OnSelectedPageChanged.Emit(distance > 0 ? 1 : -1);
    }
    OnDeactivated.Emit();
}

} // namespace Corvane::DailyChallenge
