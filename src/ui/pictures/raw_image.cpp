#include "ui/pictures/raw_image.h"

RawImage::RawImage(QQuickItem* parent) : PaintedItem(parent) {
    setSmooth(false);
}

void RawImage::SetTexture(const QImage& texture) {
    _texture = texture;
    Repaint();
}

void RawImage::Paint(QPainter& painter) {
    if (_texture.isNull()) return;
    QRectF target(QPointF(), QSizeF(_texture.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter({width() / 2, height() / 2});
    // Filling a shape, unlike clipping, gives smooth corners. A brush repeats, so the shape keeps just inside it.
    QBrush brush(_texture);
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / _texture.width(), target.height() / _texture.height()));
    const double inset = 0.5 / PixelScale();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(target.adjusted(inset, inset, -inset, -inset), _radius, _radius);
}
