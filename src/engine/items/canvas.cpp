/*
 * Scales a screen's root to its parent and blocks input with a cover item. Fit runs when the
 * parent, its size or the reference resolution changes, and keeps the canvas and its cover the
 * same size. SetInputEnabled only shows or hides the cover.
 */
#include "engine/items/canvas.h"

namespace {

// Lies over the content while input is off. Disabling the content instead would grey its buttons and break drags.
class Shield : public QQuickItem {
public:
    explicit Shield(QQuickItem* parent) : QQuickItem(parent) {
        setAcceptedMouseButtons(Qt::LeftButton);
        // Siblings are stacked by z, so this keeps the cover in front of content added later.
        setZ(std::numeric_limits<int>::max());
        setVisible(false);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

} // namespace

Canvas::Canvas(QQuickItem* parent) : QQuickItem(parent), _shield(new Shield(this)) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // With Qt's default origin, the centre, scaling would move the canvas off its parent's corner.
    setTransformOrigin(TopLeft);
    _parentSize.Follow(this, &Canvas::Fit);
}

Canvas* Canvas::Of(const QQuickItem* item) {
    // The search starts at the item itself, so a canvas is on itself; const is cast away only to
    // walk up and return it.
    for (auto* above = const_cast<QQuickItem*>(item); above; above = above->parentItem()) {
        if (auto* canvas = qobject_cast<Canvas*>(above)) return canvas;
    }
    return nullptr;
}

void Canvas::SetReferenceResolution(QSizeF resolution) {
    if (std::exchange(_referenceResolution, resolution) == resolution) return;
    Fit();
    emit referenceResolutionChanged();
}

void Canvas::SetInputEnabled(bool enabled) {
    if (std::exchange(_inputEnabled, enabled) == enabled) return;
    _shield->setVisible(!enabled);
    emit inputEnabledChanged();
}

void Canvas::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) _parentSize.Follow(this, &Canvas::Fit);
}

void Canvas::Fit() {
    // An empty parent would make the scale 0, and the sizes below are divided by it.
    if (!parentItem() || parentItem()->size().isEmpty()) return;
    const QSizeF room = parentItem()->size();
    // The tighter side decides. A 2250 by 4000 parent with a reference of 1125 by 1334 allows 2
    // across and about 3 down, so the scale is 2 and the canvas becomes 1125 by 2000 units.
    setScale(std::min(room.width() / _referenceResolution.width(), room.height() / _referenceResolution.height()));
    _shield->setSize(room / scale());
    setSize(room / scale());
}
