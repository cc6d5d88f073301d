#pragma once

#include <optional>

#include <QQuickItem>

// The base of what is dragged sideways. It takes the finger from any button inside it once the finger has clearly
// moved sideways, and leaves a drag up or down to the list around it. Distances are in window pixels.
class DragArea : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool interactive MEMBER Interactive)

public:
    explicit DragArea(QQuickItem* parent = nullptr);

    bool Interactive = true;

protected:
    virtual void OnBeginDrag() {}
    // `distance` is from where the finger came down, positive to the right.
    virtual void OnDrag(double /*distance*/) {}
    // `velocity` is in pixels a second, and zero when the finger had come to rest.
    virtual void OnEndDrag(double distance, double velocity) = 0;

    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Follow(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Follow(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Follow(event); }
    void mouseUngrabEvent() override { EndDrag(); }

private:
    // Says whether the event is part of a drag.
    bool Follow(QMouseEvent* event);
    void MoveTo(QMouseEvent* event);
    void EndDrag();

    std::optional<QPointF> _pressPosition;
    bool _dragging = false;
    double _distance = 0;
    double _velocity = 0;
    double _lastMoveTime = 0;
};
