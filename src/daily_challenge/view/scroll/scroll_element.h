#pragma once

#include <optional>

#include <QQuickItem>

#include "base/signal.h"

namespace Corvane::DailyChallenge {

// An area that can be swiped sideways, even from a button inside it. Distances are in window pixels.
class ScrollElement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScrollElement(QQuickItem* parent = nullptr);

    void Switch(bool active) { _active = active; }

    Signal<> OnActivated;
    // How far the finger has moved to the right since the last time.
    Signal<double> OnDragged;
    // +1 after a swipe to the left, -1 after one to the right.
    Signal<int> OnSelectedPageChanged;
    Signal<> OnDeactivated;

protected:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Press(event->scenePosition().x()); }
    void mouseMoveEvent(QMouseEvent* event) override { Move(event->scenePosition().x()); }
    void mouseReleaseEvent(QMouseEvent*) override { Release(); }
    void mouseUngrabEvent() override { Release(); }

private:
    void Press(double x);
    void Move(double x);
    void Release();

    bool _active = true;
    bool _dragging = false;
    double _startX = 0;
    double _lastX = 0;
};

} // namespace Corvane::DailyChallenge
