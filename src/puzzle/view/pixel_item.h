#pragma once

#include <functional>

#include "engine/items/painted_item.h"

// A piece of the board that is placed and painted in device pixels, not in the screen's reference units.
class PixelItem : public PaintedItem {
public:
    PixelItem(QQuickItem* parent, std::function<void(QPainter&)> paint)
        : PaintedItem(parent), _paint(std::move(paint)) {}

    void Place(const QRect& pixels, double pixelsPerUnit) {
        _pixelsPerUnit = pixelsPerUnit;
        setPosition(QPointF(pixels.topLeft()) / pixelsPerUnit);
        setSize(QSizeF(pixels.size()) / pixelsPerUnit);
    }

protected:
    void Paint(QPainter& painter) override {
        painter.scale(1 / _pixelsPerUnit, 1 / _pixelsPerUnit);
        painter.setFont(QFont("Inter"));
        _paint(painter);
    }

private:
    std::function<void(QPainter&)> _paint;
    double _pixelsPerUnit = 1;
};
