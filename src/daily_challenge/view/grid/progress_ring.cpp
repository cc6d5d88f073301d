/*
 * Holds a share from 0 to 1 and paints it as an arc over a full ring.
 */
#include "daily_challenge/view/grid/progress_ring.h"

namespace Corvane::DailyChallenge {

void ProgressRing::SetProgress(const QColor& back, const QColor& fill, double value) {
    _back = back;
    _fill = fill;
    _value = std::clamp(value, 0.0, 1.0);
    Repaint();
}

void ProgressRing::Paint(QPainter& painter) {
    constexpr int Degree = 16;
    const double thickness = width() * 0.075;
    // The pen straddles its line, so half its thickness is kept free inside the edge.
    const QRectF ring = boundingRect().marginsRemoved(QMarginsF() + thickness / 2);
    painter.setPen(QPen(_back, thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(_fill, thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree anticlockwise from three o'clock, hence the minus: 0.25
    // sweeps -1440.
    painter.drawArc(ring, 90 * Degree, -qRound(_value * 360 * Degree));
}

} // namespace Corvane::DailyChallenge
