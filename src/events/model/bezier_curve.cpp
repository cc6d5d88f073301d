/*
 * Samples a curve into a polyline and places points along it by length. GetPathPoints makes the
 * samples, and Spread measures them with GetPathLength and walks them with GetPointAtDistance, so
 * the spacing follows distance travelled and not the curve parameter.
 */
#include "events/model/bezier_curve.h"

#include <QLineF>

namespace {

// Cubic, quadratic or straight, by how many handles the segment has.
QPointF PointOfSegment(const BezierPoint& from, const BezierPoint& to, double t) {
    std::vector<QPointF> controls{from.position};
    if (!from.handle2.isNull()) controls.push_back(from.position + from.handle2);
    if (!to.handle1.isNull()) controls.push_back(to.position + to.handle1);
    controls.push_back(to.position);
    // Each pass replaces neighbours by the point at t between them and drops the last one, until a
    // single point is left.
    for (; controls.size() > 1; controls.pop_back()) {
        for (size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = QLineF(controls[i], controls[i + 1]).pointAt(t);
    }
    return controls.front();
}

} // namespace

BezierCurve::Path BezierCurve::GetPathPoints() const {
    if (points.size() < 2) return {};
    Path path{points.front().position};
    // A closed curve has one more segment, from the last point back to the first: 4 points give 4
    // segments, not 3.
    for (size_t i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
        for (int k = 1; k <= resolution; ++k)
            path.push_back(PointOfSegment(points[i], points[(i + 1) % points.size()], double(k) / resolution));
    }
    return path;
}

double BezierCurve::GetPathLength(const Path& path) {
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += QLineF(path[i - 1], path[i]).length();
    return length;
}

QPointF BezierCurve::GetPointAtDistance(double distance, const Path& path) {
    if (path.size() < 2) return {};
    for (size_t i = 1; i < path.size(); ++i) {
        const QLineF step(path[i - 1], path[i]);
        // The test for zero also avoids dividing by the length of an empty step.
        if (distance <= step.length()) return distance > 0 ? step.pointAt(distance / step.length()) : step.p1();
        distance -= step.length();
    }
    return path.back();
}

std::vector<QPointF> BezierCurve::Spread(int count) const {
    const Path path = GetPathPoints();
    const double length = GetPathLength(path);
    std::vector<QPointF> places;
    // With a count of 1 the division by count - 1 would be by zero.
    for (int i = 0; i < count; ++i)
        places.push_back(GetPointAtDistance(count == 1 ? length : length * i / (count - 1), path));
    return places;
}
