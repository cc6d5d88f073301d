/*
 * Turns anchors, pivot, position and size delta into the item's Qt position and size. Each change
 * of these announces placementChanged, which runs Place; a change of the parent or its size leads
 * there too.
 */
#include "engine/items/anchored_item.h"

AnchoredItem::AnchoredItem(QQuickItem* parent) : QQuickItem(parent) {
    // Connected before anyone else can connect, so later listeners of the signal find the item
    // already placed.
    connect(this, &AnchoredItem::placementChanged, this, &AnchoredItem::Place);
    _parentSize.Follow(this, &AnchoredItem::Place);
}

void AnchoredItem::SetAnchors(QPointF min, QPointF max) {
    _anchorMin = min;
    _anchorMax = max;
    emit placementChanged();
}

void AnchoredItem::SetPivot(QPointF pivot) {
    if (std::exchange(_pivot, pivot) != pivot) emit placementChanged();
}

void AnchoredItem::SetAnchoredPosition(QPointF position) {
    if (std::exchange(_anchoredPosition, position) != position) emit placementChanged();
}

void AnchoredItem::SetSizeDelta(QSizeF size) {
    if (std::exchange(_sizeDelta, size) != size) emit placementChanged();
}

void AnchoredItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) _parentSize.Follow(this, &AnchoredItem::Place);
}

void AnchoredItem::Place() {
    const QSizeF room = parentItem() ? parentItem()->size() : QSizeF(0, 0);
    const QPointF span = _anchorMax - _anchorMin;
    const QSizeF size = QSizeF(span.x() * room.width(), span.y() * room.height()) + _sizeDelta;
    // Only the delta's share of the pivot is taken off, because the pivot is measured from the
    // same point of the anchored rectangle. In a 200 by 100 parent, with centred anchors and
    // pivot, a delta of 40 by 20 and a position of (10, 5), left is 100 + 10 - 20 = 90 and bottom
    // is 50 + 5 - 10 = 45.
    const double left = _anchorMin.x() * room.width() + _anchoredPosition.x() - _pivot.x() * _sizeDelta.width();
    const double bottom = _anchorMin.y() * room.height() + _anchoredPosition.y() - _pivot.y() * _sizeDelta.height();
    setTransformOriginPoint({_pivot.x() * size.width(), (1 - _pivot.y()) * size.height()});
    // Turns y downwards for Qt: in the example above, 100 - 45 - 20 = 35.
    setPosition({left, room.height() - bottom - size.height()});
    setSize(size);
}
