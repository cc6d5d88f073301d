/*
 * Reduces a screen to a few flags and finds the authored calendar shape that carries the same
 * ones. ScreenShape::Of makes the flags from the size, and DetectTier runs CanvasTier::Check on
 * the tiers.
 */
#include "daily_challenge/model/canvas_tier.h"

namespace Corvane::DailyChallenge {

namespace {

constexpr double TabletProportion = 22.0 / 15;
constexpr double TallPhoneProportion = 0.53;

} // namespace

ScreenShape ScreenShape::Of(QSizeF screen, bool isTablet) {
    const double proportion = std::max(screen.width(), screen.height()) / std::min(screen.width(), screen.height());
    // 1024 by 768 gives 1.33, below 22 / 15 (about 1.47), so it counts as a tablet even if the
    // device does not say so.
    const bool isSquarish = proportion < TabletProportion;
    return {.isTablet = isTablet || isSquarish,
            .isLandscape = screen.width() > screen.height(),
            .safeArea = screen.width() / screen.height() < TallPhoneProportion,
            .isAndroidLong = isTablet && proportion > TabletProportion};
}

bool CanvasTier::Check(const ScreenShape& screen) const {
    // The safe area is compared for phones only; a tablet matches whatever its tier says of it.
    return shape.isTablet == screen.isTablet && shape.isLandscape == screen.isLandscape &&
           shape.isAndroidLong == screen.isAndroidLong && (screen.isTablet || shape.safeArea == screen.safeArea);
}

bool CanvasTier::ShowsWeekdays(QSizeF screen) const {
    if (ExpectsNotch()) return screen.width() / screen.height() <= 0.48;
    return id != "iphone" && id != "androidLongTabLandscape";
}

double CanvasTier::DayScale() const {
    return id == "ipadSafeArea" ? 1.05 : id == "ipadSafeAreaLandscape" ? 0.9 : 1;
}

const CanvasTier& DetectTier(std::span<const CanvasTier> tiers, const ScreenShape& screen) {
    // Searched from the back, so a later tier wins over an earlier one. The list must not be
    // empty, as its front is the fallback.
    const auto match =
        std::find_if(tiers.rbegin(), tiers.rend(), [&](const CanvasTier& tier) { return tier.Check(screen); });
    return match == tiers.rend() ? tiers.front() : *match;
}

} // namespace Corvane::DailyChallenge
