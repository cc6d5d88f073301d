#pragma once

#include <algorithm>

#include <QPointF>

// The part of a zoomed board that is in view. All points are fractions, so it holds at any size on the screen: (0, 0)
// is the top left and (1, 1) the bottom right, of the board or of the view. The board always covers the view.
class BoardViewport {
public:
    // Scales closer than this count as the same.
    static constexpr double Tolerance = 0.01;

    double Scale() const { return _scale; }
    bool IsZoomed() const { return _scale - 1 > Tolerance; }
    QPointF ToView(QPointF onBoard) const { return onBoard * _scale + _origin; }
    QPointF ToBoard(QPointF inView) const { return (inView - _origin) / _scale; }

    BoardViewport Panned(QPointF inView) const { return {_scale, _origin + inView}; }
    // The point `pivot` of the board keeps its place in the view as far as the edges allow.
    BoardViewport Zoomed(double scale, QPointF pivot) const { return {scale, _origin - pivot * (scale - _scale)}; }
    BoardViewport Blended(const BoardViewport& to, double t) const {
        return {_scale + (to._scale - _scale) * t, _origin + (to._origin - _origin) * t};
    }

    BoardViewport() = default;
    bool operator==(const BoardViewport&) const = default;

private:
    BoardViewport(double scale, QPointF origin)
        : _scale(std::max(scale, 1.0)),
          _origin(std::clamp(origin.x(), 1 - _scale, 0.0), std::clamp(origin.y(), 1 - _scale, 0.0)) {}

    double _scale = 1;
    QPointF _origin;
};
