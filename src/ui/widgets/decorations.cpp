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
    Tweens::Scale(this, scale, _time).SetDelay(delay).OnComplete([=, this] { ScaleTo(next, scale, 0); });
}

void FlashAnimation::componentComplete() {
    QQuickItem::componentComplete();
    Tweens::Fade(this, 0, _length).SetEase(Ease::OutSine).OnComplete([this] { Templates::Destroy(this); });
}

void AutoMovement::componentComplete() {
    QQuickItem::componentComplete();
    Timers::EveryFrame(this, [this] {
        if (isVisible()) setRotation(std::fmod(rotation() + _rotationSpeed * Time::Delta(), 360));
    });
}

void AutoMovement::PlaceAround() {
    const QList<QQuickItem*> rays = childItems();
    for (int i = 0; i < rays.size(); ++i) rays[i]->setRotation(360.0 * i / rays.size());
}

HandCursor::HandCursor(QQuickItem* parent) : QQuickItem(parent) {
    setOpacity(0);
    const auto follow = [this](const Touch&) {
        if (parentItem()) setPosition(parentItem()->mapFromScene(Input::Instance().Touches().front().position));
    };
    const auto fade = [this](double opacity, double delay) {
        Tweens::Kill(this);
        Tweens::Fade(this, opacity, 0.2).SetDelay(delay);
    };
    Input& input = Input::Instance();
    input.TouchBegan.Connect(this, follow);
    input.TouchMoved.Connect(this, follow);
    input.TouchBegan.Connect(this, [fade](const Touch&) { fade(1, 0); });
    input.TouchEnded.Connect(this, [fade](const Touch&) {
        if (Input::Instance().Touches().empty()) fade(0, 0.2);
    });
}
