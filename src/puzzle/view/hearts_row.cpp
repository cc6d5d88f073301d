/*
 * Shows lives as a row of hearts and animates their entrance and loss. The tween of a shaking
 * heart is tied to that heart and the entrance to the row, and Show kills both before it deletes
 * hearts. The entrance takes two calls: HideForEntrance makes the hearts transparent and enlarged,
 * and AnimateEntrance brings them back.
 */
#include "puzzle/view/hearts_row.h"

#include <cmath>
#include <numbers>

#include "engine/tween/tweens.h"

namespace {

// From one heart to the next, in heights.
constexpr double Pitch = 1.12;

} // namespace

void HeartsRow::Show(int count, int full) {
    // Tweens end before the sources are set below, or the callback from Lose could still empty a
    // heart that should be full.
    for (SvgImage* heart : _hearts) Tweens::Kill(heart, true);
    if (int(_hearts.size()) != count) {
        Tweens::Kill(this, true);
        qDeleteAll(std::exchange(_hearts, {}));
        for (int i = 0; i < count; ++i) _hearts.push_back(new SvgImage(this));
        Arrange();
    }
    for (int i = 0; i < count; ++i) _hearts[i]->SetSource(i < full ? "icons/heart" : "icons/heart_empty");
}

void HeartsRow::Lose(int index) {
    if (!Heart(index)) return;
    SvgImage* heart = _hearts[index];
    Bump(heart).OnComplete([heart] { heart->SetSource("icons/heart_empty"); });
}

QQuickItem* HeartsRow::Heart(int index) const {
    return index >= 0 && index < int(_hearts.size()) ? _hearts[index] : nullptr;
}

void HeartsRow::HideForEntrance() {
    Tweens::Kill(this);
    for (SvgImage* heart : _hearts) Lift(heart);
}

Tween HeartsRow::AnimateEntrance() {
    const Tween entrance = Tweens::Sequence(this).AppendInterval(0.6);
    // Five hearts take 0.6 + 5 * 0.1 = 1.1 seconds.
    for (SvgImage* heart : _hearts) AppendDrop(entrance, heart);
    return entrance;
}

void HeartsRow::Lift(QQuickItem* item) {
    item->setOpacity(0);
    item->setScale(1.5);
}

void HeartsRow::AppendDrop(const Tween& entrance, QQuickItem* item) {
    entrance.Append(Tweens::Scale(item, 1, 0.1)).Join(Tweens::Fade(item, 1, 0.1));
}

Tween HeartsRow::Bump(QQuickItem* item) {
    Tweens::Kill(item, true);
    const auto shake = [item, rest = item->x()](double t) {
        // Three swings that die away: about 22.9 to the side at t = 1/12, and back at rest at t =
        // 1.
        item->setX(rest + 25 * (1 - t) * std::sin(6 * std::numbers::pi * t));
    };
    return Tweens::Value(item, 0, 1, 0.6, shake).SetEase(Ease::Linear);
}

void HeartsRow::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    if (geometry.height() != old.height()) Arrange();
}

void HeartsRow::Arrange() {
    double end = 0;
    for (size_t i = 0; i < _hearts.size(); ++i) {
        _hearts[i]->setSize({height(), height()});
        // At a height of 50 the hearts stand at 0, 56 and 112, and three make an implicit width of
        // 162.
        _hearts[i]->setX(double(i) * Pitch * height());
        end = _hearts[i]->x() + height();
    }
    setImplicitWidth(end);
}
