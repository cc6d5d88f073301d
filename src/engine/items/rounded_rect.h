#pragma once

#include "engine/items/painted_item.h"

// A rectangle with smooth corners, and optionally an outline, a vertical gradient and a soft shadow. Use it wherever
// there is a radius or an outline; Qt's Rectangle, whose corners are jagged once scaled, is for plain fills.
class RoundedRect : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER _radius NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY lookChanged)
    Q_PROPERTY(double borderWidth MEMBER _borderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor MEMBER _shadowColor NOTIFY lookChanged)
    Q_PROPERTY(double shadowBlur MEMBER _shadowBlur NOTIFY lookChanged)
    Q_PROPERTY(double shadowOffset MEMBER _shadowOffset NOTIFY lookChanged)

public:
    explicit RoundedRect(QQuickItem* parent = nullptr);

    QColor Color() const { return _color; }
    void SetColor(const QColor& color);

signals:
    void lookChanged();

protected:
    void Paint(QPainter& painter) override;
    QRectF PaintedRect() const override;

private:
    void PaintShadow(QPainter& painter, const QRectF& body, double radius) const;

    QColor _color = Qt::white;
    QColor _bottomColor; // The fill is plain while this is not set.
    double _radius = 0;
    QColor _borderColor = Qt::black;
    double _borderWidth = 0;
    QColor _shadowColor{30, 50, 80, 40};
    double _shadowBlur = 0;
    double _shadowOffset = 0;
};
