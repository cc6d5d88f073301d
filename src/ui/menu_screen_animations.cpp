// How a MenuScreen comes and goes.

#include "engine/frame/clock.h"
#include "engine/tween/tweens.h"
#include "ui/menu_controller.h"
#include "ui/menu_screen.h"

using Tweens::Fade;
using Tweens::MoveAnchored;
using Tweens::Scale;

namespace {

// Scales a unit side to the panel's size: Right on a panel 1000 wide gives (1000, 0). Without a
// panel the offset is zero.
QPointF Offset(const AnchoredItem* panel, QPointF side) {
    return panel ? QPointF(side.x() * panel->width(), side.y() * panel->height()) : QPointF();
}

// The tween belongs to the lower panel, which so comes to rest even if the screen above is destroyed on the way.
Tween GiveWay(AnchoredItem* below, QPointF position, double seconds) {
    if (!below) return {};
    // Ends an earlier move of this panel first, so that two tweens never pull at its position
    // together.
    Tweens::Kill(below, true);
    // Puts the panel back at rest, since a slide-on leaves it shifted aside.
    return MoveAnchored(below, position, seconds).OnComplete([below] { below->SetAnchoredPosition({}); });
}

} // namespace

// The extra 0.05 s lets the tween finish before the timer acts on its end. The popup's appearance
// lasts 0.5 s, so it returns 0.55, or 1.55 with a delay of 1. The raised frame rate lasts until
// UpdFramerateState sets the screen's own.
double MenuScreen::GetAnimationTime(const Tween& sequence) {
    Time::SetTargetFrameRate(60);
    return sequence.Delay() + sequence.Duration() + 0.05;
}

bool MenuScreen::IsNoDelay() {
    return MenuController::Instance().ParamToOpenScreen == "No delay";
}

AnchoredItem* MenuScreen::PanelBelow() {
    const MenuScreen* below = MenuController::Instance().ScreenBelowAnimation();
    return below ? below->panel : nullptr;
}

double MenuScreen::AnimateAppear() {
    if (IsNoDelay()) return 0;
    switch (AppearAnimation) {
        case NONE:
            return 0;
        case PopUp:
            return GetAnimationTime(AnimationAppearPopUp());
        case Up:
            return GetAnimationTime(AnimationAppearUp(0.3, -700, Ease::OutBack));
        case Slide:
            return GetAnimationTime(AnimationSlideOn(animFader, Right, PanelBelow()));
        case SlideUp:
            // No lower panel is passed, so the screen underneath stays still.
            return GetAnimationTime(AnimationSlideOn(animFader, Down, nullptr));
        default:
            // Custom ends up here: nothing moves, but the frame rate is still raised.
            return GetAnimationTime({});
    }
}

double MenuScreen::AnimateDisappear() {
    if (IsNoDelay()) return 0;
    switch (AppearAnimation) {
        case NONE:
            return 0;
        case PopUp:
            return GetAnimationTime(AnimationDisappearFade());
        case Up:
            return GetAnimationTime(AnimationDisappearUp(0.3, -1000, Ease::InSine));
        case Slide:
            return GetAnimationTime(AnimationSlideOut(animFader, Right, PanelBelow()));
        case SlideUp:
            return GetAnimationTime(AnimationSlideOut(animFader, Down, nullptr));
        default:
            return GetAnimationTime({});
    }
}

Tween MenuScreen::BeginAnimation() {
    // A screen has one motion at a time; an appearance still running must end before a
    // disappearance animates the same panel and backdrop.
    _motion.Kill(true);
    return _motion = Tweens::Sequence(this);
}

Tween MenuScreen::AnimationAppearPopUp() {
    // From() makes each value the starting point: the panel grows from 0.4 to its resting scale,
    // beginning 0.1 s after the backdrop.
    return BeginAnimation()
        .Insert(0, Fade(animFader, 0, 0.5).From().SetEase(Ease::OutSine))
        .Insert(0.1, Scale(panel, 0.4, 0.4).From().SetEase(Ease::OutBack))
        .Insert(0.1, Fade(panel, 0, 0.15).From());
}

Tween MenuScreen::AnimationDisappearFade() {
    return BeginAnimation()
        .Insert(0, Fade(animFader, 0, 0.4))
        .Insert(0, Scale(panel, 0.85, 0.3))
        .Insert(0, Fade(panel, 0, 0.3))
        .SetEase(Ease::OutSine);
}

Tween MenuScreen::AnimationAppearUp(double time, double endValue, Ease ease) {
    return BeginAnimation()
        .Insert(0, Fade(animFader, 0, time).From())
        .Insert(0, MoveAnchored(panel, {0, endValue}, time).From().SetEase(ease));
}

// The backdrop fades slightly longer than the panel moves: with a time of 0.3 it ends at 0.35, and
// GetAnimationTime returns 0.4.
Tween MenuScreen::AnimationDisappearUp(double time, double endValue, Ease ease) {
    return BeginAnimation()
        .Insert(0, Fade(animFader, 0, time + 0.05))
        .Insert(0, MoveAnchored(panel, {0, endValue}, time))
        .SetEase(ease);
}

// With side Right and a panel 1000 wide, this panel comes from x 1000 to 0 while the lower one
// moves from 0 to -600.
Tween MenuScreen::AnimationSlideOn(QQuickItem* fader, QPointF side, AnchoredItem* below) {
    const Tween sequence = BeginAnimation();
    const QPointF offset = Offset(panel, side);
    GiveWay(below, -0.6 * offset, 0.5).SetEase(Ease::InOutCirc);
    return sequence.Insert(0, Fade(fader, 0, 0.4).From())
        .Insert(0, MoveAnchored(panel, offset, 0.5).From().SetEase(Ease::InOutCirc))
        .OnComplete([fader] {
            // AnimationSlideOut shows the backdrop again before fading it.
            if (fader) fader->setVisible(false);
        });
}

Tween MenuScreen::AnimationSlideOut(QQuickItem* fader, QPointF side, AnchoredItem* below) {
    const Tween sequence = BeginAnimation();
    const QPointF offset = Offset(panel, side);
    if (fader) fader->setVisible(true);
    // Runs the lower panel backwards, from -400 to 0 for a panel 1000 wide, so it arrives at rest
    // as this one leaves.
    GiveWay(below, -0.4 * offset, 0.3).From().SetEase(Ease::OutQuad);
    return sequence.Insert(0, Fade(fader, 0, 0.35)).Insert(0, MoveAnchored(panel, offset, 0.3)).SetEase(Ease::InSine);
}
