#pragma once

#include "engine/items/anchored_item.h"

// What a TabletTransformer adds to its placement.
class TransformData : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QPointF position MEMBER position)
    Q_PROPERTY(QPointF minAnchor MEMBER minAnchor)
    Q_PROPERTY(QPointF maxAnchor MEMBER maxAnchor)
    Q_PROPERTY(QSizeF sizeDelta MEMBER sizeDelta)

public:
    QPointF position;
    QPointF minAnchor;
    QPointF maxAnchor;
    QSizeF sizeDelta{0, 0};
};

// An item authored for a phone that shifts on a tablet, by one amount upright and another on its side. With a
// `referenceRatio` the shift grows as the screen gets longer than that.
class TabletTransformer : public AnchoredItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TransformData* portraitShift READ PortraitShift CONSTANT)
    Q_PROPERTY(TransformData* landscapeShift READ LandscapeShift CONSTANT)
    Q_PROPERTY(QSizeF referenceRatio MEMBER _referenceRatio)
    Q_PROPERTY(double pow MEMBER _pow)

public:
    void Reposition();
    double CalculateMultiplier() const;

protected:
    void componentComplete() override;

private:
    TransformData* PortraitShift() { return &_portraitShift; }
    TransformData* LandscapeShift() { return &_landscapeShift; }

    TransformData _portraitShift;
    TransformData _landscapeShift;
    TransformData _originalData;
    QSizeF _referenceRatio{0, 0};
    double _pow = 1;
};
