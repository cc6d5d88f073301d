#pragma once

#include <QQuickItem>

#include "base/signal.h"
#include "engine/frame/job.h"
#include "ui/widgets/menu_button.h"

// A button that offers a video for a reward; RewardedButton.qml is its look. When there is no video it counts down a
// few seconds and the player gets the reward anyway. Its screen calls Activate, then connects to the signals.
class AdsButton : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MenuButton* buttonAction MEMBER buttonAction NOTIFY setupChanged)
    Q_PROPERTY(int timeForFreeLive MEMBER _timeForFreeLive NOTIFY setupChanged)
    Q_PROPERTY(bool iconsOnLeftSide MEMBER _iconsOnLeftSide NOTIFY setupChanged)
    Q_PROPERTY(bool whiteScheme MEMBER _whiteScheme NOTIFY setupChanged)
    Q_PROPERTY(bool countsDown READ CountsDown NOTIFY countdownChanged)
    Q_PROPERTY(int secondsLeft MEMBER _ticksLeft NOTIFY countdownChanged)

public:
    enum class RewardedState { Available, NoInternet, NoRewarded, UNKNOWN = 100 };

    using QQuickItem::QQuickItem;

    MenuButton* buttonAction = nullptr;

    // The reward is due: the video was watched, or none is needed.
    Signal<> OnAdShown;
    // The reward is due although no video came.
    Signal<> OnTimerFinished;
    // A video was shown and ended without its reward: it failed or was closed early.
    Signal<> OnAdFailed;
    // Answer it with SetupActionButton.
    Signal<> OnAdStateUpdated;

    // Drops every listener. With `checkRemoveAds`, a player whose advertisements are removed is rewarded at a tap.
    void Activate(const QString& placement, bool checkRemoveAds = false);
    // The button's tap.
    Q_INVOKABLE void TryShowAd();
    // For a screen that is being blocked.
    void CancelTimer() { _countdown.Cancel(); }
    // Gives the button its caption, with the icon and colours of its state.
    void SetupActionButton(const QString& baseText);
    RewardedState State() const { return _state; }

signals:
    void setupChanged();
    void countdownChanged();

private:
    bool CountsDown() const { return _state == RewardedState::NoRewarded; }
    bool NeedsNoVideo() const;
    void StartStateCheck();
    void CheckEnviromentState();
    void SetState(RewardedState state);
    bool ShowRewarded();
    void OnVideoEnded(bool earned);
    void TimerUpdate();

    RewardedState _state = RewardedState::UNKNOWN;
    int _timeForFreeLive = 8;
    bool _iconsOnLeftSide = true;
    bool _whiteScheme = false;
    QString _placement;
    bool _checkRemoveAds = false;
    int _ticksLeft = 0;
    JobHandle _poll;
    JobHandle _countdown;
};
