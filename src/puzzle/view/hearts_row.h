#pragma once

#include <vector>

#include "engine/items/svg_image.h"
#include "engine/tween/tween.h"

// The hearts of a game in lives mode, side by side and as tall as the item. Its implicit width is theirs.
class HeartsRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    // `count` hearts, of which the first `full` are full.
    void Show(int count, int full);
    // The heart shakes and then empties.
    void Lose(int index);
    // Null when there is no such heart.
    QQuickItem* Heart(int index) const;

    void HideForEntrance();
    // The hearts drop in one after another. More can be appended to the sequence.
    Tween AnimateEntrance();

    // The two halves of an item's entrance: out of sight, and then dropped into place.
    static void Lift(QQuickItem* item);
    static void AppendDrop(const Tween& entrance, QQuickItem* item);
    // Shakes an item sideways by its x.
    static Tween Bump(QQuickItem* item);

protected:
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

private:
    void Arrange();

    std::vector<SvgImage*> _hearts;
};
