#pragma once

#include <QQuickItem>

#include "engine/items/parent_size_watch.h"

// An item that logic moves by number. Its anchors are fractions of the parent and span a rectangle there; its size is
// that rectangle's plus `sizeDelta`; its pivot lies `anchoredPosition` away from the same point of that rectangle.
// All of these count y upwards. It scales and turns about its pivot. Unless told otherwise it is centred, with no size.
class AnchoredItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF anchorMin MEMBER _anchorMin NOTIFY placementChanged)
    Q_PROPERTY(QPointF anchorMax MEMBER _anchorMax NOTIFY placementChanged)
    Q_PROPERTY(QPointF pivot MEMBER _pivot NOTIFY placementChanged)
    Q_PROPERTY(QPointF anchoredPosition MEMBER _anchoredPosition NOTIFY placementChanged)
    Q_PROPERTY(QSizeF sizeDelta MEMBER _sizeDelta NOTIFY placementChanged)

public:
    explicit AnchoredItem(QQuickItem* parent = nullptr);

    QPointF AnchorMin() const { return _anchorMin; }
    QPointF AnchorMax() const { return _anchorMax; }
    QPointF Pivot() const { return _pivot; }
    QPointF AnchoredPosition() const { return _anchoredPosition; }
    QSizeF SizeDelta() const { return _sizeDelta; }

    void SetAnchors(QPointF min, QPointF max);
    void SetPivot(QPointF pivot);
    void SetAnchoredPosition(QPointF position);
    void SetSizeDelta(QSizeF size);

signals:
    void placementChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Place();

    QPointF _anchorMin{0.5, 0.5};
    QPointF _anchorMax{0.5, 0.5};
    QPointF _pivot{0.5, 0.5};
    QPointF _anchoredPosition;
    QSizeF _sizeDelta{0, 0};
    ParentSizeWatch _parentSize;
};
