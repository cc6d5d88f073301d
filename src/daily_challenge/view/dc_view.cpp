#include "daily_challenge/view/dc_view.h"

#include "base/format.h"
#include "engine/game_window.h"
#include "native/corvane_utils.h"

namespace Corvane::DailyChallenge {

void DCView::Init(const DCData& data, MasterController& master) {
    _tiers = data.dailyConfig.tiers;
    _master = &master;
    AutoDetectTier();
    TurnDebug(true);
}

void DCView::TurnDebug(bool on) {
    _isDebugOn = on && _isDebugMode;
    emit debugChanged();
}

void DCView::AutoDetectTier() {
    const QSizeF screen = GameWindow::Instance().ScreenSize();
    const ScreenShape shape = ScreenShape::Of(screen, DCSession::Instance().isTablet);
    const CanvasTier& tier = DetectTier(_tiers, shape);
    _curTier = &tier;
    Describe(shape);

    for (RectByTier* rect : std::as_const(_rectsForUpdating)) rect->ApplyRect(tier.id);
    _master->calendarController->ApplyTier(tier, screen);
    _master->tutorController->ApplyTier(tier);
    FitMainTransform();
}

void DCView::Describe(const ScreenShape& shape) {
    const QSizeF resolution = _curTier->referenceResolution;
    _isTall = shape.safeArea;
    _debugText =
        Format("Device type: {0}, safeAreea: {1}, orientation: {2}, canvas resolution: {3}, tier: {4}",
               shape.isTablet ? "Tablet" : "Smartphone", shape.safeArea, shape.isLandscape ? "Landscape" : "Portrait",
               Format("({0:F1}, {1:F1})", resolution.width(), resolution.height()), _curTier->id);
    emit debugChanged();
}

// The room that a tier leaves for a notch and a home bar is taken back on a screen that has none. The safe area counts
// y upwards, so a home bar lifts its bottom edge above 0; a window's safe area is all of it, and takes the room back.
void DCView::FitMainTransform() {
    constexpr double Room = 50;
    const bool hasRoom = _curTier->ExpectsNotch();
    const QRectF safeArea = CorvaneUtils::GetSafeArea();
    const double below = hasRoom && safeArea.y() <= 0 ? Room : 0;
    const double above = hasRoom && safeArea.y() + safeArea.height() <= 0 ? Room : 0;
    _mainTransform->SetSizeDelta({0, below + above});
    _mainTransform->SetAnchoredPosition({0, (above - below) / 2});
}

} // namespace Corvane::DailyChallenge
