/*
 * Turns touches into steps of a bounded number. A touch becomes a drag once it has moved far
 * enough, and its movement is then gathered until it is worth whole steps; a touch released before
 * that counts as a tap.
 */
#include "devtools/infinite_slider.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtMath>

#include "engine/tween/tweens.h"

InfiniteSlider::InfiniteSlider(QQuickItem* parent) : PointerArea(parent) {
    Dragged.Connect(this, [this](const Touch& touch) { OnDrag(touch); });
    Released.Connect(this, [this](const Touch& touch) { OnRelease(touch); });
}

void InfiniteSlider::componentComplete() {
    PointerArea::componentComplete();
    // All the template's properties are set by now, so the value can be clamped to the final
    // range.
    SetValue(_value);
}

void InfiniteSlider::SetValue(int value) {
    // A template may give the value before the range.
    _value = isComponentComplete() ? std::clamp(value, _minimum, _maximum) : value;
    emit valueChanged();
}

void InfiniteSlider::OnDrag(const Touch& touch) {
    if (!_dragging) {
        const double distance = (touch.position - touch.pressPosition).manhattanLength();
        if (distance < QGuiApplication::styleHints()->startDragDistance()) return;
        _dragging = true;
        _moveDelta = 0;
        Tweens::Fade(this, 0.8, 0.2);
    }
    // The previous position minus the present one makes upward movement positive. Mapping both
    // points first measures it in the item's own scale.
    _moveDelta += (mapFromScene(touch.position - touch.delta) - mapFromScene(touch.position)).y() * _sensitivity;
    if (std::abs(_moveDelta) <= _threshold) return;
    const int steps = qFloor(_moveDelta / _threshold);
    // The rest is kept for the next move: 250 at a threshold of 100 gives 2 steps and leaves 50.
    _moveDelta -= steps * _threshold;
    AddValue(steps);
}

void InfiniteSlider::OnRelease(const Touch& touch) {
    if (std::exchange(_dragging, false))
        Tweens::Fade(this, 1, 0.2);
    else
        AddValue(mapFromScene(touch.position).y() <= height() / 2 ? 1 : -1);
}
