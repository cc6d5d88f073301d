/*
 * Paints the sphere as a grid of four-cornered facets: a lambda turns two grid indices into a
 * projected point, and the loops join neighbouring points.
 */
#include "devtools/sphere.h"

#include <cmath>
#include <numbers>

void Sphere::Paint(QPainter& painter) {
    constexpr double Tilt = 0.4;
    const double sector = 2 * std::numbers::pi / _sectorsCount;
    const auto point = [&](int i, int j) {
        const double azimuth = (i + 1) * sector, polar = (j + 1) * sector;
        const double x = std::cos(azimuth) * std::sin(polar), y = std::sin(azimuth) * std::sin(polar);
        return QPointF(x, y * std::sin(Tilt) - std::cos(polar) * std::cos(Tilt)) * _radius;
    };

    painter.translate(boundingRect().center());
    // A pen of width 0 is cosmetic, so the lines stay one pixel wide under any scaling of the
    // painter.
    painter.setPen(QPen(Qt::white, 0));
    for (int i = 0; i + 1 < _sectorsCount; ++i) {
        for (int j = 0; j + 1 < _sectorsCount; ++j)
            painter.drawPolygon(QPolygonF({point(i, j), point(i, j + 1), point(i + 1, j + 1), point(i + 1, j)}));
    }
}
