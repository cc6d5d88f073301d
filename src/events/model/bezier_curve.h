#pragma once

#include <vector>

#include <QPointF>

// A point that a curve passes through. Its handles are relative to it; a null one has no pull.
struct BezierPoint {
    QPointF position;
    QPointF handle1; // towards the point before
    QPointF handle2; // towards the point after
};

// A smooth path through points, along which the levels of a map are spread.
struct BezierCurve {
    using Path = std::vector<QPointF>;

    std::vector<BezierPoint> points;
    int resolution = 30; // samples of each segment
    bool closed = false;

    Path GetPathPoints() const;
    static double GetPathLength(const Path& path);
    // The last point when the path is shorter than that.
    static QPointF GetPointAtDistance(double distance, const Path& path);
    // At equal distances from the start to the end. A single one stands at the end.
    std::vector<QPointF> Spread(int count) const;
};
