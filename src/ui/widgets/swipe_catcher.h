#pragma once

#include "base/signal.h"
#include "ui/widgets/drag_area.h"

// Reports a sideways swipe over its children.
class SwipeCatcher : public DragArea {
    Q_OBJECT
    QML_ELEMENT

public:
    // +1 after a swipe to the left, -1 after one to the right.
    Signal<int> onSelectedPageChanged;

signals:
    void swiped(int side);

protected:
    void OnEndDrag(double distance, double) override {
        if (std::abs(distance) <= 10) return;
        const int side = distance < 0 ? 1 : -1;
        emit swiped(side);
        onSelectedPageChanged.Emit(side);
    }
};
