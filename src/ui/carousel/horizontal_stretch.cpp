/*
 * Scales an item sideways through a transform that is also its child object, by which it is found
 * again.
 */
#include "ui/carousel/horizontal_stretch.h"

#include <QMatrix4x4>

HorizontalStretch::HorizontalStretch(QQuickItem* item) : QQuickTransform(item), _item(item) {
    appendToItem(item);
}

HorizontalStretch* HorizontalStretch::Of(QQuickItem* item) {
    auto* stretch = item->findChild<HorizontalStretch*>(QString(), Qt::FindDirectChildrenOnly);
    return stretch ? stretch : new HorizontalStretch(item);
}

void HorizontalStretch::Remove(QQuickItem* item) {
    delete item->findChild<HorizontalStretch*>(QString(), Qt::FindDirectChildrenOnly);
}

void HorizontalStretch::SetFactor(double factor) {
    if (std::exchange(_factor, factor) != factor) update();
}

// The calls act on a point in reverse: the middle goes to 0, x is scaled, the middle returns. At
// width 480 and factor 1.2, the edges 0 and 480 land at -48 and 528.
void HorizontalStretch::applyTo(QMatrix4x4* matrix) const {
    const float middle = float(_item->width() / 2);
    matrix->translate(middle, 0);
    matrix->scale(float(_factor), 1);
    matrix->translate(-middle, 0);
}
