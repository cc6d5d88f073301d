#pragma once

#include <QImage>

#include "engine/items/painted_item.h"

// Shows an image made at run time, centred and as large as fits. Unless `smooth` is set its pixels stay square, as a
// puzzle's picture needs.
class RawImage : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER _radius)
    // The image covers the whole item instead, cropped equally on both sides.
    Q_PROPERTY(bool envelop MEMBER _envelop)

public:
    explicit RawImage(QQuickItem* parent = nullptr);

    const QImage& Texture() const { return _texture; }
    void SetTexture(const QImage& texture);

protected:
    void Paint(QPainter& painter) override;

private:
    void PaintSquarePixels(QPainter& painter, const QRectF& target, QSize pixels);

    QImage _texture;
    double _radius = 0;
    bool _envelop = false;
};
