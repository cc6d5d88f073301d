/*
 * Shifts the content so that the target page rests in the middle. A swipe drags the content and
 * then emits a page step; a listener answers it with MoveTo or InstantMove, or else the content
 * glides back to the last target. A change of width centres the target anew.
 */
#include "daily_challenge/view/scroll/composite_scroll.h"

namespace Corvane::DailyChallenge {

namespace {

constexpr double ScrollSpeed = 10;
constexpr double CloseEnough = 0.01;

} // namespace

// The template has filled the list of scrolls by now, so they can be connected.
void CompositeScroll::componentComplete() {
    QQuickItem::componentComplete();
    for (ScrollElement* element : std::as_const(_scrolls)) {
        element->OnActivated.Connect(this, [this] {
            _glide.Cancel();
            OnScrollStarted.Emit();
        });
        element->OnDragged.Connect(this, [this](double pixels) {
            // Subtracting the mapped origin leaves just the scale: in an item shown at double
            // size, 10 window pixels move the content by 5.
            _content->setX(_content->x() + mapFromScene({pixels, 0}).x() - mapFromScene({0, 0}).x());
        });
        element->OnSelectedPageChanged.Connect(this, [this](int step) { OnSelectedPageChanged.Emit(step); });
        element->OnDeactivated.Connect(this, [this] {
            // The page step is emitted before this, so a listener may have started a glide
            // already, which must not be replaced.
            if (!_glide.IsActive()) MoveTo(_target);
        });
    }
}

void CompositeScroll::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    // The pages may follow this size, so the place of rest is known only once they have.
    if (geometry.width() != old.width()) polish();
}

void CompositeScroll::updatePolish() {
    // A running glide needs no help, as it works out the resting place afresh on each frame.
    if (_target && !_glide.IsActive()) _content->setX(RestingX());
}

void CompositeScroll::Switch(bool active) {
    for (ScrollElement* element : std::as_const(_scrolls)) element->Switch(active);
}

void CompositeScroll::InstantMove(QQuickItem* target) {
    _target = target;
    _glide.Cancel();
    // The target must not be null here, unlike in MoveTo.
    _content->setX(RestingX());
    OnScrollFinished.Emit();
}

void CompositeScroll::MoveTo(QQuickItem* target) {
    _target = target;
    _glide.Cancel();
    if (target) _glide = StartRoutine(this, Glide());
}

double CompositeScroll::RestingX() const {
    // With a width of 400, a page at 800 that is 400 wide gives 200 - 1000 = -800.
    return width() / 2 - (_target->x() + _target->width() / 2);
}

Routine CompositeScroll::Glide() {
    // After a swipe this is the second start signal, as the drag has sent one too.
    OnScrollStarted.Emit();
    while (std::abs(RestingX() - _content->x()) > CloseEnough) {
        // A long frame covers the whole way and no more, or each step would overshoot further than the last.
        _content->setX(std::lerp(_content->x(), RestingX(), std::min(1.0, Time::Delta() * ScrollSpeed)));
        co_await NextFrame();
    }
    _content->setX(RestingX());
    OnScrollFinished.Emit();
}

} // namespace Corvane::DailyChallenge
