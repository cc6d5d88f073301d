/*
 * Remembers the authored placement once, then on a tablet sets it anew as that placement plus a
 * multiple of the shift for the present orientation, at the start and whenever the window's size
 * changes.
 */
#include "ui/layout/tablet_transformer.h"

#include "engine/game_window.h"
#include "ui/layout/screen_utils.h"
#include "ui/menu_controller.h"

void TabletTransformer::componentComplete() {
    AnchoredItem::componentComplete();
    // Reposition adds to these saved values, not to the present ones, so repeated calls do not
    // pile up. They must be saved before its first call.
    _originalData.position = AnchoredPosition();
    _originalData.minAnchor = AnchorMin();
    _originalData.maxAnchor = AnchorMax();
    _originalData.sizeDelta = SizeDelta();
    GameWindow::Instance().ScreenSizeChanged.Connect(this, [this] { Reposition(); });
    Reposition();
}

void TabletTransformer::Reposition() {
    if (!MenuController::IsIPad()) return;
    const TransformData& shift = MenuController::IsLandscape() ? _landscapeShift : _portraitShift;
    const double times = CalculateMultiplier();
    SetAnchoredPosition(_originalData.position + shift.position * times);
    SetAnchors(_originalData.minAnchor + shift.minAnchor * times, _originalData.maxAnchor + shift.maxAnchor * times);
    SetSizeDelta(_originalData.sizeDelta + shift.sizeDelta * times);
}

double TabletTransformer::CalculateMultiplier() const {
    // No reference ratio is set, so the shift applies in full.
    if (std::abs(_referenceRatio.height()) < 0.01) return 1;
    const double reference = _referenceRatio.width() / _referenceRatio.height();
    // For a reference of 4:3 and a screen of 1.6 the quotient is 1.2, and a power of 2 makes it
    // 1.44. The reference must be given longer side first, as Elongation is at least 1.
    return std::pow(ScreenUtils::Elongation(GameWindow::Instance().ScreenSize()) / reference, _pow);
}
