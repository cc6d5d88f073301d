#pragma once

#include <QQuickItem>

// Draws nothing, and keeps presses from whatever lies under it.
class CorvRaycaster : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CorvRaycaster(QQuickItem* parent = nullptr) : QQuickItem(parent) {
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};
