/*
 * Finds the placement whose tier matches an id and copies its anchors, size, position and scale to
 * the main item, then tells the listeners.
 */
#include "ui/layout/rect_by_tier.h"

AnchoredItem* RectByTier::GetRectByID(const QString& id) const {
    for (RectsForTiers* rect : _rects) {
        if (rect->Check(id)) return rect;
    }
    // For an empty list value(0) gives null, which ApplyRect checks.
    return _rects.value(0);
}

void RectByTier::ApplyRect(const QString& id) {
    const AnchoredItem* rect = GetRectByID(id);
    if (!rect || !_mainRect) return;
    _mainRect->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    _mainRect->SetSizeDelta(rect->SizeDelta());
    _mainRect->SetAnchoredPosition(rect->AnchoredPosition());
    _mainRect->setScale(rect->scale());
    OnLayoutChanged.Emit(_mainRect);
}
