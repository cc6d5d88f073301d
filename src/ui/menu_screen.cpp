/*
 * Carries a screen through opening, blocking, return and closing, and keeps its input and frame
 * rate in step with each stage. Opening and hiding start an animation and leave the rest to a
 * timer, whose end calls OnAppear or DisableScreen and then tells the listeners. Two job handles
 * hold the pending end of an animation and the pending return from a screen above; a change of
 * stage cancels those that no longer apply.
 */
#include "ui/menu_screen.h"

#include "engine/frame/routine.h"
#include "engine/frame/timers.h"
#include "engine/game_window.h"
#include "engine/templates.h"
#include "marketing/marketing.h"
#include "native/corvane_utils.h"
#include "ui/menu_controller.h"

MenuScreen::MenuScreen(QQuickItem* parent) : Canvas(parent) {
    SetReferenceResolution(MenuController::GetReferenceResolution());
    ButtonPressed.Connect(this, [this] {
        if (!_dontAddSoundsForEveryButton) MenuController::PlayButtonSound();
    });
}

// Counted afresh, so that a screen that goes away in mid-animation cannot leave the count raised.
int MenuScreen::RunningAnimationsCount() {
    return std::ranges::count_if(MenuController::AllScreens(), &MenuScreen::IsAnimating);
}

Signal<bool>& MenuScreen::OnAnimationComplete() {
    return MenuController::Instance().AnimationCompleted;
}

void MenuScreen::componentComplete() {
    Canvas::componentComplete();
    OnCreated();
    OnSizeChanged();
}

void MenuScreen::geometryChange(const QRectF& geometry, const QRectF& old) {
    Canvas::geometryChange(geometry, old);
    // Sizes set while the template is still being built are skipped; componentComplete makes the
    // first call itself, after OnCreated.
    if (isComponentComplete() && geometry.size() != old.size()) OnSizeChanged();
}

void MenuScreen::Open(bool immediately) {
    _isClosing = false;
    setVisible(true);
    SetInputEnabled(true);
    OnActivate();
    OnOpen();
    SetInputEnabled(false);
    // The immediate path calls OnAppear within Open and raises no AnimationCompleted. An animation
    // of 0 seconds still goes through the timer and does raise it.
    if (immediately)
        OnAppear();
    else
        AfterAnimation(AnimateAppear(), true);
}

double MenuScreen::Hide(bool immediately) {
    // A screen that is closing must not get its input back from something that it was waiting for.
    _isClosing = true;
    // If the screen is hidden while still appearing, the old timer would call OnAppear and turn
    // input back on.
    _animationEnd.Cancel();
    _returnCall.Cancel();
    OnHide();
    SetInputEnabled(false);
    if (immediately) {
        DisableScreen();
        return 0;
    }
    const double seconds = AnimateDisappear();
    AfterAnimation(seconds, false);
    return seconds;
}

void MenuScreen::AfterAnimation(double seconds, bool appeared) {
    _animationEnd = Timers::After(this, seconds, [this, appeared] {
        // Cleared first, so that IsAnimating is already false for this screen when the hooks and
        // listeners below count running animations.
        _animationEnd = {};
        if (appeared)
            OnAppear();
        else
            DisableScreen();
        OnAnimationComplete().Emit(appeared);
    });
}

void MenuScreen::HideScreen() {
    // Drops the pending end too, so neither OnAppear nor AnimationCompleted follows for an
    // animation cut short here.
    _animationEnd.Cancel();
    _motion.Kill(true);
    setVisible(false);
}

void MenuScreen::DisableScreen() {
    Templates::Destroy(this);
}

void MenuScreen::SetBlocked(bool blocked) {
    if (blocked) {
        OnBlock();
    } else {
        OnUnblock();
        setVisible(true);
        UpdFramerateState();
        OnActivate();
    }
    // A return still pending would otherwise turn input on later, even on a screen that has just
    // been blocked.
    _returnCall.Cancel();
    SetInputEnabled(!blocked);
}

void MenuScreen::ReturnAfter(double seconds) {
    // The rate stays high while the screen above animates away; comeBack then restores this
    // screen's own rate before input and OnReturnToScreen.
    Time::SetTargetFrameRate(60);
    SetInputEnabled(false);
    const auto comeBack = [this] {
        UpdFramerateState();
        SetInputEnabled(true);
        OnReturnToScreen();
    };
    _returnCall = Timers::After(this, seconds, comeBack, TimeScale::Unscaled);
}

void MenuScreen::UpdFramerateState() {
    Time::SetTargetFrameRate(_needHighFramerate ? 60 : 30);
}

void MenuScreen::HandleBackButton() {
    // Input is off during animations and while blocked, so the back key does nothing then.
    if (IsInputEnabled()) OnBackButton();
}

void MenuScreen::OnActivate() {
    // Light passes true and Default false; DontChange leaves the bar as the previous screen set
    // it.
    if (_statusBarColor != DontChange) CorvaneUtils::SetStatusBarColor(_statusBarColor == Light);
}

void MenuScreen::OnAppear() {
    UpdFramerateState();
    MenuController::Instance().OnNewScreenAppeared();
    SetInputEnabled(true);
}

void MenuScreen::OnSizeChanged() {
    SetReferenceResolution(MenuController::GetReferenceResolution());
    RefreshSafeArea();
}

void MenuScreen::RefreshSafeArea() {
    if (safeAreaZone) ApplySafeArea(CorvaneUtils::GetSafeArea());
}

// Turns pixels into shares of the screen, which the anchors expect: on a 1000 by 2000 screen, an
// area from y 100 to y 1900 gives 0.05 and 0.95. An empty screen would mean dividing by zero, so
// the old anchors stay. Needs a safeAreaZone, which RefreshSafeArea checks.
void MenuScreen::ApplySafeArea(const QRectF& area) {
    const QSizeF screen = GameWindow::Instance().ScreenSize();
    if (screen.isEmpty() || area.isEmpty()) return;
    const auto share = [&](QPointF point) {
        return QPointF(std::clamp(point.x() / screen.width(), 0.0, 1.0),
                       std::clamp(point.y() / screen.height(), 0.0, 1.0));
    };
    safeAreaZone->SetAnchors(share(area.topLeft()), share(area.bottomRight()));
}

void MenuScreen::OpenMenu(const QString& name) {
    MenuController::Instance().OpenMenu(name);
}

MenuPoPup* MenuScreen::OpenPopUp(const QString& name) {
    return MenuController::Instance().OpenPopUp(name);
}

void MenuScreen::CloseMenu() {
    // Once closed, by itself or with the whole stack, a screen has nothing left to close: the top one is another's.
    if (_isClosing) return;
    MenuController::Instance().CloseCurrentScreen();
}

bool MenuScreen::ShowInterstitial(const QString& placement, std::function<void()> onFinish) {
    return Marketing::Instance().TryShowInterstitial(this, placement, std::move(onFinish));
}

void MenuScreen::PostponeAction(std::function<void()> action, double time) {
    if (action) Timers::After(this, time, std::move(action));
}

void MenuScreen::PostponeAndBlockRaycast(std::function<void()> action, double time) {
    StartRoutine(this, [this, action = std::move(action), time]() -> Routine {
        // Every frame, because the end of an animation turns input on.
        for (double elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
            SetInputEnabled(false);
            co_await NextFrame();
        }
        // A screen that began closing during the wait stays without input, though the action still
        // runs.
        SetInputEnabled(!_isClosing);
        if (action) action();
    });
}
