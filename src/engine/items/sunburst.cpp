#include "engine/items/sunburst.h"

#include <cmath>

namespace {

constexpr int RayCount = 16;
// In shares of the radius.
constexpr double RayLength = 0.99;
constexpr double HalfRayWidth = 0.095;
constexpr double FadeStart = 0.3;
constexpr double Strength = 0.3;

// A quantity that changes evenly along a row of pixels.
struct Ramp {
    double At(int x) const { return start + step * x; }

    double start;
    double step;
};

// The pixels of a row at which all the ramps are positive, as [first, end).
std::pair<int, int> WherePositive(std::initializer_list<Ramp> ramps, int width) {
    double first = 0;
    double end = width;
    for (const Ramp& ramp : ramps) {
        if (ramp.step > 0) first = std::max(first, -ramp.start / ramp.step);
        if (ramp.step < 0) end = std::min(end, -ramp.start / ramp.step);
        if (ramp.step == 0 && ramp.start <= 0) end = 0;
    }
    return first < end ? std::pair(qCeil(first), qCeil(end)) : std::pair(0, 0);
}

using Shades = std::array<QRgb, 256>;

// In pixels. `direction` has length 1.
void DrawRay(QImage& image, QPointF centre, QPointF direction, double radius, const Shades& shades) {
    constexpr double Spread = HalfRayWidth / RayLength;
    const double shadesAPixel = 255 / (radius * (1 - FadeStart));
    for (int y = 0; y < image.height(); ++y) {
        const QPointF rowStart = QPointF(0.5, y + 0.5) - centre;
        const Ramp along{QPointF::dotProduct(rowStart, direction), direction.x()};
        const Ramp across{rowStart.y() * direction.x() - rowStart.x() * direction.y(), -direction.y()};
        // How much of a pixel lies inside each of the two edges.
        const Ramp left{Spread * along.start + across.start + 0.5, Spread * along.step + across.step};
        const Ramp right{Spread * along.start - across.start + 0.5, Spread * along.step - across.step};
        const Ramp shade{(radius - along.start) * shadesAPixel, -along.step * shadesAPixel};

        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto [first, end] = WherePositive({left, right, shade}, image.width());
        for (int x = first; x < end; ++x) {
            const double cover = std::min(std::min(left.At(x), right.At(x)), 1.0);
            row[x] = shades[static_cast<uint8_t>(static_cast<int>(cover * std::min(shade.At(x), 255.0)))];
        }
    }
}

} // namespace

Sunburst::Sunburst(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &Sunburst::lookChanged, this, &Sunburst::Repaint);
}

QRectF Sunburst::PaintedRect() const {
    return PaintedItem::PaintedRect() & QRectF(_centre - QPointF(_radius, _radius), QSizeF(2 * _radius, 2 * _radius));
}

// The pixels are set by hand: QPainter takes five times as long over smooth shapes with a gradient.
void Sunburst::Paint(QPainter& painter) {
    Shades shades{};
    for (int shade = 0; shade < std::ssize(shades); ++shade) {
        const int alpha = qRound(shade * Strength * _color.alphaF());
        shades[shade] = qPremultiply(qRgba(_color.red(), _color.green(), _color.blue(), alpha));
    }
    for (int ray = 0; ray < RayCount; ++ray) {
        const double radians = qDegreesToRadians(_angle + 360.0 * ray / RayCount);
        DrawRay(*static_cast<QImage*>(painter.device()), painter.transform().map(_centre),
                {std::cos(radians), std::sin(radians)}, _radius * PixelScale(), shades);
    }
}
