#pragma once

#include "engine/items/painted_item.h"

namespace Corvane::DailyChallenge {

// A ring that fills clockwise from the top as a day is solved.
class ProgressRing : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using PaintedItem::PaintedItem;

    double Value() const { return _value; }
    void SetProgress(const QColor& back, const QColor& fill, double value);

protected:
    void Paint(QPainter& painter) override;

private:
    QColor _back;
    QColor _fill;
    double _value = 0;
};

} // namespace Corvane::DailyChallenge
