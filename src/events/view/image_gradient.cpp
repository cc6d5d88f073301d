/*
 * Paints a vertical gradient with a picture along its foot and, when a radius is set, rounded
 * corners. Apply stores the content and asks for a repaint; Paint then draws gradient, scenery and
 * corners in that order, since the corners must cut through both layers.
 */
#include "events/view/image_gradient.h"

#include <QPainterPath>

#include "engine/items/svg_image.h"

void ImageGradient::Apply(const EventWinScreenCustomizer::Gradient& colors, const QString& scenery) {
    _colors = colors;
    _scenery = scenery;
    Repaint();
}

void ImageGradient::Paint(QPainter& painter) {
    const QRectF area = boundingRect();
    const QRectF wholePixels = area.adjusted(0, 0, 1 / PixelScale(), 1 / PixelScale());
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setStops({{0, _colors[0]}, {1, _colors[1]}});
    painter.fillRect(wholePixels, gradient);
    if (!_scenery.isEmpty()) PaintScenery(painter);
    if (_radius <= 0) return;

    // The corners are rubbed out afterwards, because the edge of a clip is not smooth.
    QPainterPath corners;
    corners.addRect(wholePixels);
    // Under the path's default odd-even rule the overlap becomes a hole, so just the area outside
    // the rounded rectangle is erased.
    corners.addRoundedRect(area, _radius, _radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

void ImageGradient::PaintScenery(QPainter& painter) const {
    const double pixel = 1 / PixelScale();
    const QSizeF size =
        Svg::NativeSize(_scenery).scaled(width() + 2 * pixel, height() + 2 * pixel, Qt::KeepAspectRatioByExpanding);
    // Centred across and aligned to the bottom. With a pixel of 1, a 100 by 50 item and a 200 by
    // 100 picture, the size becomes 104 by 52, drawn at (-2, -1).
    Svg::Draw(painter, {QPointF((width() - size.width()) / 2, height() + pixel - size.height()), size}, _scenery);
}
