/*
 * Paints a rounded box from back to front: shadow, fill, outline. Lengths of the body and the
 * outline are first rounded to whole device pixels, so that straight edges stay sharp. A shadow
 * reaches beyond the item, so PaintedRect grows to hold it.
 */
#include "engine/items/rounded_rect.h"

#include <cmath>

RoundedRect::RoundedRect(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &RoundedRect::lookChanged, this, &RoundedRect::Repaint);
}

void RoundedRect::SetColor(const QColor& color) {
    if (std::exchange(_color, color) != color) emit lookChanged();
}

QRectF RoundedRect::PaintedRect() const {
    const QRectF body = PaintedItem::PaintedRect();
    if (body.isEmpty() || _shadowBlur <= 0) return body;
    // A height of 100, a blur of 10 and an offset of 4 give a range from -6 to 114. The union
    // keeps the body whole however far the shadow is moved.
    return body | body.adjusted(-_shadowBlur, -_shadowBlur, _shadowBlur, _shadowBlur).translated(0, _shadowOffset);
}

void RoundedRect::Paint(QPainter& painter) {
    const auto inWholePixels = [this](double length) {
        // At least one pixel, so a thin line does not vanish. At scale 1.5 a length of 3 is 4.5
        // pixels, rounded to 5.
        return std::max(1.0, std::round(length * PixelScale())) / PixelScale();
    };
    const QRectF body(0, 0, inWholePixels(width()), inWholePixels(height()));
    const double radius = std::min({_radius, body.width() / 2, body.height() / 2});
    painter.setPen(Qt::NoPen);
    if (_shadowBlur > 0) PaintShadow(painter, body, radius);

    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setStops({{0, _color}, {1, _bottomColor}});
    painter.setBrush(_bottomColor.isValid() ? QBrush(gradient) : QBrush(_color));
    painter.drawRoundedRect(body, radius, radius);

    if (_borderWidth <= 0) return;
    const double half = inWholePixels(_borderWidth) / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(_borderColor, 2 * half, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen draws to both sides of its path, so the path moves in by half the width to keep the
    // outline within the body. A radius that ends at or below zero gives square corners.
    painter.drawRoundedRect(body.adjusted(half, half, -half, -half), radius - half, radius - half);
}

// Four corners and four sides, each one gradient that fades outwards, around a plain middle.
void RoundedRect::PaintShadow(QPainter& painter, const QRectF& body, double radius) const {
    const double inset = std::min({std::max(radius, _shadowBlur), body.width() / 2, body.height() / 2});
    const double reach = inset + _shadowBlur;
    const QRectF middle = body.adjusted(inset, inset, -inset, -inset).translated(0, _shadowOffset);
    QGradientStops stops;
    constexpr int Steps = 8;
    for (int step = 0; step <= Steps; ++step) {
        const double along = static_cast<double>(step) / Steps;
        QColor color = _shadowColor;
        color.setAlphaF(color.alphaF() * static_cast<float>(1 - along * along * (3 - 2 * along)));
        // The fade fills the outer part of the gradient. Radius 20 and blur 10 give a reach of 30
        // and stops from 1/3 to 1: from 10 inside the body's edge to 10 outside it.
        stops.append({1 - (1 - along) * std::min(1.0, 2 * _shadowBlur / reach), color});
    }
    const auto fill = [&](QPointF from, QPointF to, QGradient gradient) {
        gradient.setStops(stops);
        painter.fillRect(QRectF(from, to).normalized(), gradient);
    };
    painter.setRenderHint(QPainter::Antialiasing, false); // It would leave seams between the pieces.
    painter.fillRect(middle, _shadowColor);
    const std::array corners{middle.topLeft(), middle.topRight(), middle.bottomRight(), middle.bottomLeft()};
    const std::array<QPointF, 4> outwards{{{0, -reach}, {reach, 0}, {0, reach}, {-reach, 0}}};
    for (size_t side = 0; side < 4; ++side) {
        const QPointF corner = corners[side];
        fill(corner, corners[(side + 1) % 4] + outwards[side], QLinearGradient(corner, corner + outwards[side]));
        // Adding 3 modulo 4 picks the side before, so the first corner's square extends up and
        // left.
        fill(corner, corner + outwards[side] + outwards[(side + 3) % 4], QRadialGradient(corner, reach));
    }
    painter.setRenderHint(QPainter::Antialiasing);
}
