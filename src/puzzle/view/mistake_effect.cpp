/*
 * Works out the look of a mistake from the time alone, with no state between calls. The Phase
 * calls take a start and a length, and the last of them end where Duration() does: 1.09 + 0.5 for
 * a bonus life, 1.5 + 0.4 for a lost heart.
 */
#include "puzzle/view/mistake_effect.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double HeartMarkerDiameter = 2.4;
constexpr double RippleDelay = 0.09;

// A bonus life's circle: it starts at the size of the cell and fades as it spreads.
MistakeEffect::Circle Ripple(double time, double diameter, double growTime, double fadeTime, QEasingCurve::Type ease) {
    if (time < RippleDelay) return {};
    // The flash has faded by 0.09 + 0.3 = 0.39 but grows until 0.59, so it is gone before it
    // reaches full width.
    return {1 + (diameter - 1) * Phase(time, RippleDelay, growTime, ease),
            0.25 * (1 - Phase(time, RippleDelay, fadeTime))};
}

} // namespace

CellLook MistakeEffect::Cell(double time) const {
    if (kind == Kind::BonusLife) {
        return CellLook{}
            .BlendedTo(CellLook::Filled(BoardColors::Error), Phase(time, 0, 0.3, QEasingCurve::InOutSine))
            .BlendedTo(corrected, Phase(time, 1.09, 0.5, QEasingCurve::InOutSine));
    }
    if (time < RefusedTime) return refused;

    CellLook look = CellLook{.cross = refused.cross}.BlendedTo({}, Phase(time, RefusedTime, 0.2));
    look = look.BlendedTo(corrected, Phase(time, 1.4, 0.1));
    // Swells to 1.1 at time 1.7 and is back to 1 at 1.9.
    look.scale = 1 + 0.1 * std::sin(std::numbers::pi * Phase(time, 1.5, 0.4));
    return look;
}

MistakeEffect::Circle MistakeEffect::Flash(double time) const {
    if (kind == Kind::BonusLife) return Ripple(time, LargestDiameter, 0.5, 0.3, QEasingCurve::InOutSine);
    return {HeartMarkerDiameter * Phase(time, RefusedTime, 0.2, QEasingCurve::OutBack),
            0.5 * (Phase(time, RefusedTime, 0.2) - Phase(time, 0.8, 0.1))};
}

MistakeEffect::Circle MistakeEffect::Ring(double time) const {
    if (kind == Kind::BonusLife) return Ripple(time, 3.2, 0.4, 0.4, QEasingCurve::OutSine);
    // Opens to 2.4, then from 0.8 on spreads to 2.4 * 1.3 = 3.12 while it fades.
    return {HeartMarkerDiameter * (Phase(time, RefusedTime, 0.2, QEasingCurve::OutBack) + 0.3 * Phase(time, 0.8, 0.2)),
            Phase(time, RefusedTime, 0.2) - Phase(time, 0.8, 0.3)};
}
