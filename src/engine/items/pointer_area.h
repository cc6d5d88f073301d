#pragma once

#include <set>

#include <QQuickItem>

#include "engine/input.h"

// Reports the fingers that come down on it until they lift, wherever they go meanwhile; it draws nothing.
// Further fingers count while it holds one. Every Pressed is followed by a Released.
class PointerArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    Signal<const Touch&> Pressed;
    Signal<const Touch&> Dragged;
    Signal<const Touch&> Released;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }

private:
    void Take(const Touch& touch);

    std::set<int> _fingers;
};
