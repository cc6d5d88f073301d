/*
 * Paints a track circle with a progress arc on top, and repaints whenever a property announces a
 * change.
 */
#include "events/view/cards/progress_indicator.h"

namespace {

constexpr QColor DefaultProgress{74, 144, 226};
constexpr QColor DefaultTrack{255, 255, 255};
constexpr QColor SelectedProgress{255, 255, 255};
constexpr QColor SelectedTrack{195, 203, 213};

} // namespace

ProgressIndicator::ProgressIndicator(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &ProgressIndicator::lookChanged, this, &PaintedItem::Repaint);
}

void ProgressIndicator::Paint(QPainter& painter) {
    // QPainter measures angles in sixteenths of a degree from three o'clock, so a quarter turn,
    // 1440, is the top and a negative span runs clockwise. Progress 0.25 spans 1440, and 0 the
    // minimum of 16, one degree.
    constexpr int FullTurn = 360 * 16;
    const double inset = _thickness / 2;
    // A pen straddles its line, so an inset of half its width, 7 for 14, keeps the stroke inside
    // the item.
    const QRectF ring = boundingRect().adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(_selected ? SelectedTrack : DefaultTrack, _thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(_selected ? SelectedProgress : DefaultProgress, _thickness, Qt::SolidLine, Qt::RoundCap));
    // A level that has only been opened still shows a dot.
    painter.drawArc(ring, FullTurn / 4, -std::max(16, qRound(std::clamp(_progress, 0.0, 1.0) * FullTurn)));
}
