#include "engine/items/svg_image.h"

#include <cmath>
#include <map>

#include <QCache>
#include <QFile>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

constexpr int KilobytesKept = 4096;

// A large drawing is shown once, and its item keeps the pixels.
bool IsLarge(QSize pixels) {
    return pixels.width() * pixels.height() > 400 * 400;
}

// The drawings are built into the program and never change. Parsed, all of them would take megabytes, so only those
// used last are kept, up to a total size of their files: a few large sceneries stay while the many small icons come and
// go, and none of them is parsed again in every frame.
QSvgRenderer& Drawing(const QString& name) {
    constexpr qsizetype KilobytesOfFilesKept = 200;
    static QCache<QString, QSvgRenderer> drawings(KilobytesOfFilesKept);
    if (!drawings.contains(name)) {
        QFile file(":/assets/" + name + ".svg");
        file.open(QFile::ReadOnly);
        const QByteArray source = file.readAll();
        const qsizetype kilobytes = std::clamp<qsizetype>(source.size() / 1024, 1, KilobytesOfFilesKept);
        drawings.insert(name, new QSvgRenderer(source), kilobytes);
    }
    return *drawings[name];
}

} // namespace

QSizeF Svg::NativeSize(const QString& name) {
    static std::map<QString, QSizeF> sizes;
    if (!sizes.contains(name)) sizes[name] = Drawing(name).viewBoxF().size();
    return sizes[name];
}

QPixmap Svg::Render(const QString& name, QSize pixels, const QColor& tint) {
    const QString key = QString("%1 %2 %3 %4")
                            .arg(name)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(tint.isValid() ? tint.name(QColor::HexArgb) : QString());
    QPixmap pixmap;
    if (pixels.isEmpty() || QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        Drawing(name).render(&painter);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        if (tint.isValid()) painter.fillRect(pixmap.rect(), tint);
    }
    QPixmapCache::setCacheLimit(KilobytesKept);
    if (!IsLarge(pixels)) QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void Svg::Draw(QPainter& painter, const QRectF& target, const QString& name, const QColor& tint) {
    const QTransform toDevice = painter.transform();
    const QRectF onDevice = toDevice.mapRect(target);
    if (toDevice.isRotating() || toDevice.m11() < 0 || toDevice.m22() < 0) {
        const QPixmap pixmap =
            Render(name, (target.size() * std::hypot(toDevice.m11(), toDevice.m12())).toSize(), tint);
        return painter.drawPixmap(target, pixmap, pixmap.rect());
    }
    painter.resetTransform();
    const QRect pixels = onDevice.toRect();
    if (IsLarge(pixels.size()) && !tint.isValid() && painter.opacity() == 1) {
        Drawing(name).render(&painter, pixels); // What is cropped away then costs nothing.
    } else {
        painter.drawPixmap(pixels.topLeft(), Render(name, pixels.size(), tint));
    }
    painter.setTransform(toDevice);
}

SvgImage::SvgImage(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &SvgImage::fillModeChanged, this, &SvgImage::Repaint);
}

void SvgImage::SetSource(const QString& source) {
    if (std::exchange(_source, source) == source) return;
    _nativeSize = source.isEmpty() ? QSizeF(0, 0) : Svg::NativeSize(source);
    setImplicitSize(_nativeSize.width(), _nativeSize.height());
    Repaint();
    emit sourceChanged();
}

void SvgImage::SetColor(const QColor& color) {
    if (std::exchange(_color, color) == color) return;
    Repaint();
    emit colorChanged();
}

QRectF SvgImage::Target() const {
    if (_nativeSize.isEmpty()) return {};
    const auto mode = _fillMode == Fit    ? Qt::KeepAspectRatio
                      : _fillMode == Crop ? Qt::KeepAspectRatioByExpanding
                                          : Qt::IgnoreAspectRatio;
    QRectF target(QPointF(), _nativeSize.scaled(size(), mode));
    target.moveCenter({width() / 2, height() / 2});
    return target;
}

void SvgImage::Paint(QPainter& painter) {
    Svg::Draw(painter, Target(), _source, _color);
}
