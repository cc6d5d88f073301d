/*
 * Multiplies the colours of a button's child items by a tint that depends on its state. The items
 * and their own colours are collected once, when the component is complete, and later changes of
 * state start tweens from that list.
 */
#include "ui/widgets/button_multi_graphic.h"

#include "engine/tween/tweens.h"

void ButtonMultiGraphic::componentComplete() {
    Tappable::componentComplete();
    for (QQuickItem* item : findChildren<QQuickItem*>()) {
        // Items without a colour property yield an invalid QColor and are left out.
        if (const auto color = item->property("color").value<QColor>(); color.isValid())
            _graphics.emplace_back(item, color);
    }
    const auto follow = [this] { ColorTween(StateColor(), !isVisible()); };
    connect(this, &Tappable::pressedChanged, this, follow);
    connect(this, &Tappable::interactableChanged, this, follow);
    ColorTween(StateColor(), true);
}

void ButtonMultiGraphic::ColorTween(const QColor& tint, bool instant) {
    Tweens::Kill(&_graphics);
    for (const auto& [item, own] : _graphics) {
        // The product starts from the stored colour, not the present one, so repeated tints don't
        // pile up: red 0.5 under a tint of 0.8 gives 0.4 every time.
        const QColor tinted = QColor::fromRgbF(own.redF() * tint.redF(), own.greenF() * tint.greenF(),
                                               own.blueF() * tint.blueF(), own.alphaF() * tint.alphaF());
        Tweens::Color(item, tinted, _fadeDuration).SetUnscaled().SetTarget(&_graphics);
    }
    if (instant) Tweens::Kill(&_graphics, true);
}
