#include "daily_challenge/view/dc_view.h"

#include "base/format.h"
#include "engine/game_window.h"
#include "log/d.h"
#include "native/corvane_utils.h"

namespace Corvane::DailyChallenge {

void DCView::Init(const DCData& data, MasterController& master) {
    _tiers = data.dailyConfig.tiers;
    _master = &master;
    AutoDetectTier();
}

void DCView::AutoDetectTier() {
    const QSizeF screen = GameWindow::Instance().ScreenSize();
    const CanvasTier& tier = DetectTier(_tiers, ScreenShape::Of(screen, DCSession::Instance().isTablet));
    if (std::exchange(_curTier, &tier) != &tier) D::Log(D::Tag::Visual, Format("Calendar tier: {0}", tier.id));

    for (RectByTier* rect : std::as_const(_rectsForUpdating)) rect->ApplyRect(tier.id);
    _master->calendarController->ApplyTier(tier, screen);
    _master->tutorController->ApplyTier(tier);
    FitMainTransform();
}

// A tall phone's layout leaves room for a notch and a home bar, and takes it back on a screen that has none.
void DCView::FitMainTransform() {
    constexpr double Room = 50;
    const bool isTall = _curTier->id == "iphoneSafeArea";
    const QRectF safeArea = CorvaneUtils::GetSafeArea();
    const double below = isTall && safeArea.y() <= 0 ? Room : 0;
    const double above = isTall && safeArea.y() + safeArea.height() <= 0 ? Room : 0;
    _mainTransform->SetSizeDelta({0, below + above});
    _mainTransform->SetAnchoredPosition({0, (above - below) / 2});
}

} // namespace Corvane::DailyChallenge
