#pragma once

#include <QQuickItem>

#include "base/signal.h"

// The base of every button; it draws nothing itself. Its objectName is the name by which tests find it.
// Inside a list, a drag takes the finger away from it and no click follows.
class Tappable : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)

public:
    explicit Tappable(QQuickItem* parent = nullptr);

    // A finger that came down on it is still on it.
    bool IsPressed() const { return _pressed; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // For listeners in C++; raised together with `clicked`.
    Signal<> Clicked;

signals:
    void clicked();
    // A finger that came down on it has moved, on it or beyond it.
    void slid(QPointF position);
    void pressedChanged();
    void interactableChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool _pressed = false;
    bool _interactable = true;
};
