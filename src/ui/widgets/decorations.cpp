/*
 * Small self-running effects: a pulse, a fade that ends in destruction, a steady rotation and a
 * hand that follows touches. The first three start in componentComplete, when their QML properties
 * have been set. The hand instead subscribes to the shared Input in its constructor and keeps the
 * id of the finger it stands for.
 */
#include "ui/widgets/decorations.h"

#include "engine/frame/timers.h"
#include "engine/input.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"

void ObjectPulsation::componentComplete() {
    QQuickItem::componentComplete();
    ScaleTo(_maxScale, _minScale, Random::Range(0.0, _delayMax));
}

void ObjectPulsation::ScaleTo(double scale, double next, double delay) {
    // Each finished tween starts the next with the two sizes swapped, so the pulse goes on without
    // end. The random delay applies to the first step alone.
    Tweens::Scale(this, scale, _time).SetDelay(delay).OnComplete([=, this] { ScaleTo(next, scale, 0); });
}

void FlashAnimation::componentComplete() {
    QQuickItem::componentComplete();
    Tweens::Fade(this, 0, _length).SetEase(Ease::OutSine).OnComplete([this] { Templates::Destroy(this); });
}

void AutoMovement::componentComplete() {
    QQuickItem::componentComplete();
    Timers::EveryFrame(this, [this] {
        // The angle wraps at a full turn, so it stays small however long the item runs: 359 plus 2
        // becomes 1.
        if (isVisible()) setRotation(std::fmod(rotation() + _rotationSpeed * Time::Delta(), 360));
    });
}

void AutoMovement::PlaceAround() {
    const QList<QQuickItem*> rays = childItems();
    // Four children get 0, 90, 180 and 270 degrees.
    for (int i = 0; i < rays.size(); ++i) rays[i]->setRotation(360.0 * i / rays.size());
}

HandCursor::HandCursor(QQuickItem* parent) : QQuickItem(parent) {
    setOpacity(0);
    Input& input = Input::Instance();
    // A finger may already be down when the hand is made, and its release has to be recognised.
    if (!input.Touches().empty()) _firstFinger = input.Touches().front().id;
    input.TouchBegan.Connect(this, [this](const Touch& touch) {
        if (Input::Instance().Touches().front().id != touch.id) return;
        _firstFinger = touch.id;
        Follow(touch);
        FadeTo(1, 0);
    });
    input.TouchMoved.Connect(this, [this](const Touch& touch) {
        if (touch.id == Input::Instance().Touches().front().id) Follow(touch);
    });
    // The hand goes with the first finger, even while another stays down; that one takes its place, unseen.
    input.TouchEnded.Connect(this, [this](const Touch& touch) {
        if (touch.id != _firstFinger) return;
        const std::vector<Touch>& left = Input::Instance().Touches();
        _firstFinger = left.empty() ? -1 : left.front().id;
        FadeTo(0, 0.2);
    });
}

void HandCursor::Follow(const Touch& touch) {
    if (parentItem()) setPosition(parentItem()->mapFromScene(touch.position));
}

void HandCursor::FadeTo(double opacity, double delay) {
    // Drops the fade under way or still waiting, so a new touch within the 0.2 second delay keeps
    // the hand from vanishing.
    Tweens::Kill(this);
    Tweens::Fade(this, opacity, 0.2).SetDelay(delay);
}
