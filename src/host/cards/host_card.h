#pragma once

#include "engine/items/canvas.h"
#include "engine/items/tappable.h"

// Something that the host lays over the game. It takes all input, the back key too, until it is closed.
class HostCard : public Canvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tappable* closeButton MEMBER _closeButton REQUIRED)

public:
    explicit HostCard(QQuickItem* parent = nullptr) : Canvas(parent) {}

    // Only the first call counts.
    void Close();

    Signal<> Closed;

protected:
    void componentComplete() override;

private:
    Tappable* _closeButton = nullptr;
    bool _closed = false;
};
