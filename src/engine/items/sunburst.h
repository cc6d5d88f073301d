#pragma once

#include "engine/items/painted_item.h"

// Rays that spread from a point and fade with the distance, cut off at the item's edges. Turning them by `angle` paints
// them again, which without a GPU is much cheaper than turning a picture as large as the screen.
class Sunburst : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(QPointF centre MEMBER _centre NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER _radius NOTIFY lookChanged)
    // In degrees, clockwise.
    Q_PROPERTY(double angle MEMBER _angle NOTIFY lookChanged)

public:
    explicit Sunburst(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    void Paint(QPainter& painter) override;
    QRectF PaintedRect() const override;

private:
    QColor _color = Qt::white;
    QPointF _centre;
    double _radius = 0;
    double _angle = 0;
};
