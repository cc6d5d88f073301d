#pragma once

#include <functional>

#include <QPointer>

#include "engine/frame/job.h"
#include "engine/items/anchored_item.h"
#include "engine/items/canvas.h"
#include "engine/tween/tween.h"

class MenuPoPup;

// The base of every screen and popup, and the root of its template. MenuController builds it, opens it, blocks it
// while another lies on top, and hides it; a subclass takes part through the On... hooks. A frame from the kit (Page,
// PopupFrame, MessageFrame, ScreenFrame) placed in the template supplies the panel, backdrop and safe area.
class MenuScreen : public Canvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER Name NOTIFY setupChanged)
    Q_PROPERTY(AnchoredItem* panel MEMBER panel NOTIFY setupChanged)
    Q_PROPERTY(QQuickItem* animFader MEMBER animFader NOTIFY setupChanged)
    Q_PROPERTY(AnchoredItem* safeAreaZone MEMBER safeAreaZone NOTIFY setupChanged)
    Q_PROPERTY(bool disableElementUnderIt MEMBER disableElementUnderIt NOTIFY setupChanged)
    Q_PROPERTY(bool dontTrackParamFrom MEMBER dontTrackParamFrom NOTIFY setupChanged)
    Q_PROPERTY(bool dontAddSoundsForEveryButton MEMBER _dontAddSoundsForEveryButton NOTIFY setupChanged)
    Q_PROPERTY(bool needHighFramerate MEMBER _needHighFramerate NOTIFY setupChanged)
    Q_PROPERTY(bool allowPopupInterruption MEMBER _allowPopupInterruption NOTIFY setupChanged)
    Q_PROPERTY(ScreenAnimation appearAnimation MEMBER AppearAnimation NOTIFY setupChanged)
    Q_PROPERTY(StatusBarColor statusBarColor MEMBER _statusBarColor NOTIFY setupChanged)

public:
    enum ScreenAnimation { NONE, PopUp, Up, Slide, SlideUp, Custom };
    Q_ENUM(ScreenAnimation)
    enum StatusBarColor { Default, Light, DontChange };
    Q_ENUM(StatusBarColor)

    // Sides to slide from, y up.
    static constexpr QPointF Left{-1, 0}, Right{1, 0}, Down{0, -1};

    explicit MenuScreen(QQuickItem* parent = nullptr);

    // The screen that the item is on, or null.
    static MenuScreen* Of(const QQuickItem* item) { return qobject_cast<MenuScreen*>(Canvas::Of(item)); }
    // How many screens are appearing or disappearing.
    static int RunningAnimationsCount();
    // Raised with true after an appear animation, with false after a disappear animation.
    static Signal<bool>& OnAnimationComplete();

    // Its name in the registry and the stack.
    QString Name;
    // Everything but the backdrop. It fills the screen and rests at (0, 0); the animations move it.
    AnchoredItem* panel = nullptr;
    // The backdrop that dims the screens below.
    QQuickItem* animFader = nullptr;
    AnchoredItem* safeAreaZone = nullptr;
    // It is opaque: once it has appeared, the screen below need not be drawn.
    bool disableElementUnderIt = false;
    // Analytics never names it as the screen that the player came from.
    bool dontTrackParamFrom = false;

    virtual QString AnalyticsName() const { return Name; }
    virtual bool AllowPopUpInterruption() const { return _allowPopupInterruption; }
    bool IsAnimating() const { return _animationEnd.IsActive(); }
    bool DontAddSoundsForEveryButton() const { return _dontAddSoundsForEveryButton; }

    virtual void Open(bool immediately);
    // Returns the seconds until the screen is gone.
    double Hide(bool immediately);
    // Makes it invisible; it stays in the stack.
    virtual void HideScreen();
    void SetBlocked(bool blocked);
    // Keeps input off while the screen above disappears. SetBlocked calls this off.
    void ReturnAfter(double seconds);
    // The screen above has closed with an animation and input is back.
    virtual void OnReturnToScreen() {}
    virtual void UpdFramerateState();
    Q_INVOKABLE virtual void HandleBackButton();
    void RefreshSafeArea();

    Q_INVOKABLE void OpenMenu(const QString& name);
    MenuPoPup* OpenPopUp(const QString& name);
    Q_INVOKABLE void CloseMenu();
    bool ShowInterstitial(const QString& placement, std::function<void()> onFinish);

    // Both count game time. With no time to wait, the first runs in the next frame and the second at once.
    void PostponeAction(std::function<void()> action, double time);
    void PostponeAndBlockRaycast(std::function<void()> action, double time);

    // `below` is the panel of the screen underneath, which gives way; it may be null.
    Tween AnimationSlideOn(QQuickItem* fader, QPointF side, AnchoredItem* below);
    Tween AnimationSlideOut(QQuickItem* fader, QPointF side, AnchoredItem* below);

signals:
    void setupChanged();

protected:
    // The template is complete.
    virtual void OnCreated() { RefreshSafeArea(); }
    // On opening, before OnOpen, and again whenever the screen is unblocked.
    virtual void OnActivate();
    virtual void OnOpen() {}
    // The appear animation is over.
    virtual void OnAppear();
    virtual void OnBlock() {}
    virtual void OnUnblock() {}
    // Closing begins.
    virtual void OnHide() {}
    // Closing is over: the screen is destroyed after this frame.
    virtual void DisableScreen();
    virtual void OnBackButton() { CloseMenu(); }
    virtual void OnSizeChanged();
    // `area` is in screen pixels, y up.
    virtual void ApplySafeArea(const QRectF& area);

    // Each starts an animation and returns its length in seconds.
    virtual double AnimateAppear();
    virtual double AnimateDisappear();

    // Also raises the frame rate.
    static double GetAnimationTime(const Tween& sequence);
    // The opener asked for no animation.
    static bool IsNoDelay();
    // The panel of MenuController::ScreenBelowAnimation, or null.
    static AnchoredItem* PanelBelow();
    Tween AnimationAppearPopUp();
    Tween AnimationDisappearFade();
    Tween AnimationAppearUp(double time, double endValue, Ease ease);
    Tween AnimationDisappearUp(double time, double endValue, Ease ease);

    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

    ScreenAnimation AppearAnimation = NONE;

private:
    Tween BeginAnimation();
    void AfterAnimation(double seconds, bool appeared);

    bool _dontAddSoundsForEveryButton = false;
    bool _needHighFramerate = false;
    bool _allowPopupInterruption = false;
    StatusBarColor _statusBarColor = Default;
    bool _isClosing = false;
    Tween _motion;
    JobHandle _animationEnd;
    JobHandle _returnCall;
};
