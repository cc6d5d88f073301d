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
    const QImage texture = smooth() && pixels.width() < _texture.width() * 0.6
                               ? _texture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               : _texture;
    if (_radius <= 0 && smooth()) {
        const QRect onDevice(painter.transform().map(target.topLeft()).toPoint(), pixels);
        painter.resetTransform();
        return painter.drawImage(onDevice, texture);
    }
    // Filling a shape, unlike clipping, gives smooth corners. A brush repeats, so the shape keeps just inside it.
    QBrush brush(texture);
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / texture.width(), target.height() / texture.height()));
    const double inset = 0.5 / PixelScale();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(target.intersected(boundingRect()).adjusted(inset, inset, -inset, -inset), _radius,
                            _radius);
}
