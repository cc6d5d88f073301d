/*
 * Scrolls a row of slides and settles on one of them after a drag, a wheel turn or a call. The
 * position is a value, 0 at the start and 1 at the end, which ScrollTo turns into the content's
 * offset for drags, tweens and size changes alike. The Snap methods choose a slide and its value,
 * and Settle starts the tween and announces the choice.
 */
#include "ui/carousel/snap_scroll_rect.h"

#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"

namespace {

// Past either end the slides follow only this share of the finger's way.
constexpr double Elasticity = 0.3;

} // namespace

SnapScrollRect::SnapScrollRect(QQuickItem* parent) : DragArea(parent) {
    SetContent(new QQuickItem(this));
}

void SnapScrollRect::SetContent(QQuickItem* content) {
    if (!content) return;
    _content = content;
    _content->setParentItem(this);
    // The value is kept rather than the offset, so that content scrolled to its end stays there
    // while it grows.
    connect(_content, &QQuickItem::widthChanged, this, [this] { ScrollTo(_scrollValue); });
}

void SnapScrollRect::componentComplete() {
    DragArea::componentComplete();
    // A frame later, when the owner has counted its slides and is listening.
    Timers::After(this, 0, [this] {
        if (_paginator) {
            _paginator->SetupPagination(itemsCount);
            _paginator->SetPage(_currentIndex);
        }
        // Announces the first slide to the listeners, unless something has already snapped
        // elsewhere or is still moving.
        if (_currentIndex == 0 && !_tweener.IsActive()) Snap(0, 1);
    });
}

void SnapScrollRect::geometryChange(const QRectF& geometry, const QRectF& old) {
    DragArea::geometryChange(geometry, old);
    if (geometry.size() == old.size()) return;
    PlaceSlides();
    ScrollTo(_scrollValue);
}

void SnapScrollRect::Setup(int count, double slideWidth) {
    itemsCount = count;
    if (_paginator) _paginator->SetupPagination(count);
    // Must come before SetSlideWidth, which snaps to this index and so marks a page again after
    // SetupPagination cleared it.
    _currentIndex = 0;
    SetSlideWidth(slideWidth);
}

void SnapScrollRect::SetSlideWidth(double slideWidth) {
    _slideWidth = slideWidth;
    PlaceSlides();
    Snap(_currentIndex, 1);
}

void SnapScrollRect::PlaceSlides() {
    if (!_slideWidth) return;
    // A slide width of 0 or less stands for the full width. At width 400, three slides of 300 need
    // 400 + 2 * 300 = 1000, room to centre the first and the last.
    _content->setSize({width() + std::max(itemsCount - 1, 0) * (*_slideWidth > 0 ? *_slideWidth : width()), height()});
    int index = 0;
    for (QQuickItem* slide : _content->childItems()) {
        // A Repeater is itself a child item beside the slides it makes, and must not take a place.
        if (!slide->inherits("QQuickRepeater")) slide->setX(CoordForSlide(index++).x() - slide->width() / 2);
    }
}

QPointF SnapScrollRect::CoordForSlide(int n) const {
    return {width() / 2 + (itemsCount < 2 ? 0 : n * Travel() / (itemsCount - 1)), 0};
}

void SnapScrollRect::ScrollTo(double value) {
    _scrollValue = value;
    // Content that fits is centred.
    _content->setX(-Travel() * (Travel() > 0 ? value : 0.5));
}

void SnapScrollRect::Snap(int pos, double durationScale) {
    const int last = std::max(itemsCount - 1, 0);
    // With five slides, position 2 gives the value 2 / 4 = 0.5, and position 10 is clamped to the
    // value 1 and index 4. The divisor of at least 1 covers a single slide.
    Settle(std::clamp(pos / std::max(1.0 * last, 1.0), 0.0, 1.0), std::clamp(pos, 0, last), _time * durationScale);
}

void SnapScrollRect::Snap(double dir) {
    const int last = (autoCount ? autoCount() : itemsCount) - 1;
    if (last <= 0) {
        // There is nowhere to settle, but content that was pulled past its end must come back.
        const double within = std::clamp(_scrollValue, 0.0, 1.0);
        _tweener = Tweens::Value(this, _scrollValue, within, _time, [this](double at) {
                       ScrollTo(at);
                   }).SetEase(Ease::OutExpo);
        return;
    }
    const double place = _scrollValue * last;
    // With five stops and a value of 0.55 the place is 2.2: a positive direction gives 2, a
    // negative one 3, and none the nearest, 2.
    int index = static_cast<int>(dir > 0 ? std::floor(place) : dir < 0 ? std::ceil(place) : std::round(place));
    // A drag leaves _currentIndex alone, so the limit counts from the slide where it began. The
    // result may still lie past an end, hence the second clamp.
    if (_maxSkip > 0) index = std::clamp(index, _currentIndex - _maxSkip, _currentIndex + _maxSkip);
    index = std::clamp(index, 0, last);
    Settle(1.0 * index / last, index, _time);
}

void SnapScrollRect::Settle(double value, int index, double seconds) {
    _tweener.Kill();
    _tweener = Tweens::Value(this, _scrollValue, value, seconds, [this](double at) { ScrollTo(at); })
                   .SetEase(Ease::OutExpo)
                   .OnComplete([this] { OnCenteringFinished.Emit(_currentIndex); });
    // The index changes and is announced while the content is still on its way; only
    // OnCenteringFinished waits for the tween.
    _currentIndex = index;
    if (_paginator) _paginator->SetPage(index);
    emit indexSelected();
    OnItemCentered.Emit(index);
}

void SnapScrollRect::Restart() {
    _tweener.Kill();
    _currentIndex = 0;
    emit indexSelected();
}

void SnapScrollRect::OnBeginDrag() {
    _tweener.Kill();
    _dragStartValue = _scrollValue;
    _visibleIndex = _currentIndex;
    OnStartDragging.Emit();
}

void SnapScrollRect::OnDrag(double distance) {
    if (Travel() <= 0) return;
    // The difference of two mapped points keeps the item's scale but drops its position in the
    // scene.
    const double units = mapFromScene({distance, 0}).x() - mapFromScene({0, 0}).x();
    const double pulled = _dragStartValue - units / Travel();
    const double within = std::clamp(pulled, 0.0, 1.0);
    // From value 0 with a travel of 600, a pull of 300 to the right gives -0.5, which is softened
    // to -0.15: the content moves by 90.
    ScrollTo(within + (pulled - within) * Elasticity);
    const int nearest = qRound(within * std::max(itemsCount - 1, 0));
    if (std::exchange(_visibleIndex, nearest) != nearest) OnItemVisible.Emit(nearest);
}

void SnapScrollRect::OnEndDrag(double, double velocity) {
    // The velocity gives only the direction, not how far to go; without it the nearest slide wins.
    Snap(_sameDirection ? velocity : 0.0);
}

void SnapScrollRect::wheelEvent(QWheelEvent* event) {
    const int turn = event->angleDelta().x() + event->angleDelta().y();
    // An event that is not accepted goes on to the parent item, which may scroll instead.
    event->setAccepted(Interactive && turn != 0);
    // A touch pad sends a stream of small turns: one slide at a time.
    if (event->isAccepted() && !_tweener.IsActive()) Snap(_currentIndex + (turn < 0 ? 1 : -1), 0.5);
}
