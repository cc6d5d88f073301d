#pragma once

#include "engine/items/painted_item.h"

// A white wire sphere round the middle of the item, seen from a little above its equator.
class Sphere : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER _radius)
    Q_PROPERTY(int sectorsCount MEMBER _sectorsCount)

public:
    using PaintedItem::PaintedItem;

protected:
    void Paint(QPainter& painter) override;

private:
    double _radius = 200;
    int _sectorsCount = 100;
};
