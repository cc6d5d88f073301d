#pragma once

#include <QQuickItem>

// Widens or narrows an item about its middle. Its pictures are only stretched, not drawn again as a change of width
// would have them.
class HorizontalStretch : public QQuickTransform {
    Q_OBJECT
    Q_PROPERTY(double factor READ Factor WRITE SetFactor)

public:
    // The item's own, which it keeps until Remove.
    static HorizontalStretch* Of(QQuickItem* item);
    // Even unstretched, an item with a transform is placed by other arithmetic, a rounding apart from its usual pixels.
    static void Remove(QQuickItem* item);

    double Factor() const { return _factor; }
    void SetFactor(double factor);
    void applyTo(QMatrix4x4* matrix) const override;

private:
    explicit HorizontalStretch(QQuickItem* item);

    QQuickItem* _item;
    double _factor = 1;
};
