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
    const Qt::AspectRatioMode fit = _envelop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QRectF target(QPointF(), QSizeF(_texture.size()).scaled(size(), fit));
    target.moveCenter({width() / 2, height() / 2});
    // A painter only samples, which frays the edges of a picture that is much reduced.
    const QSize pixels = (target.size() * PixelScale()).toSize().expandedTo({1, 1});
    if (!smooth()) return PaintSquarePixels(painter, target, pixels);
    const QImage texture = pixels.width() < _texture.width() * 0.6
                               ? _texture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               : _texture;
    if (_radius <= 0) {
        const QRect onDevice(painter.transform().map(target.topLeft()).toPoint(), pixels);
        painter.resetTransform();
        return painter.drawImage(onDevice, texture);
    }
    // Filling a shape, unlike clipping, gives smooth corners. A brush repeats, so the shape keeps just inside it.
    QBrush brush(texture);
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / texture.width(), target.height() / texture.height()));
    const double inset = 0.5 / PixelScale();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(target.intersected(boundingRect()).adjusted(inset, inset, -inset, -inset), _radius,
                            _radius);
}

// A scaled brush is sampled afresh on every run of a row, and a rounded corner cuts its rows into other runs, so a
// cell's edge would step by a pixel there. Enlarged beforehand to the screen's pixels, every edge stays straight.
void RawImage::PaintSquarePixels(QPainter& painter, const QRectF& target, QSize pixels) {
    const QRect onDevice(painter.transform().map(target.topLeft()).toPoint(), pixels);
    const QRectF shown = painter.transform().mapRect(target.intersected(boundingRect())).intersected(onDevice);
    const double radius = _radius * PixelScale();
    painter.resetTransform();
    QBrush brush(_texture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    brush.setTransform(QTransform::fromTranslate(onDevice.x(), onDevice.y()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(shown.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
