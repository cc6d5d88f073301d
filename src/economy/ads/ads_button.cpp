/*
 * Runs the button as a small state machine. Activate starts a poll that settles on available or
 * offline; a tap then shows a video or, if none comes, starts a countdown that tries for one again
 * at each tick. SetState reports the changes to listeners and starts or stops the jobs, while
 * StartStateCheck leads back to the beginning.
 */
#include "economy/ads/ads_button.h"

#include "engine/frame/timers.h"
#include "marketing/marketing.h"
#include "ui/labels.h"

void AdsButton::Activate(const QString& placement, bool checkRemoveAds) {
    _placement = placement;
    _checkRemoveAds = checkRemoveAds;
    StartStateCheck();
    for (Signal<>* signal : {&OnAdShown, &OnTimerFinished, &OnAdFailed, &OnAdStateUpdated}) signal->DisconnectAll();
}

void AdsButton::TryShowAd() {
    if (_state != RewardedState::Available) return;
    if (NeedsNoVideo()) {
        OnAdShown.Emit();
    } else if (!ShowRewarded()) {
        SetState(RewardedState::NoRewarded);
    }
}

bool AdsButton::NeedsNoVideo() const {
    return _checkRemoveAds && Marketing::Instance().IsAdsRemoved();
}

void AdsButton::StartStateCheck() {
    // Set directly, without a signal. A check never yields UNKNOWN, so the next one always differs
    // and SetState reports it, even if the button was available before.
    _state = RewardedState::UNKNOWN;
    _countdown.Cancel();
    _poll.Cancel();
    _poll = Timers::Every(this, 0, 1, [this] { CheckEnviromentState(); });
}

void AdsButton::CheckEnviromentState() {
    SetState(AdsManager::IsInternetAvailable() || NeedsNoVideo() ? RewardedState::Available
                                                                 : RewardedState::NoInternet);
}

void AdsButton::SetState(RewardedState state) {
    if (state == _state) return;
    _state = state;
    // Polling goes on only while offline, so the button wakes by itself when the connection
    // returns.
    if (state != RewardedState::NoInternet) _poll.Cancel();
    if (state == RewardedState::NoRewarded) {
        _ticksLeft = _timeForFreeLive;
        _countdown = Timers::Every(this, 0, 1, [this] { TimerUpdate(); });
    }
    emit countdownChanged();
    OnAdStateUpdated.Emit();
}

bool AdsButton::ShowRewarded() {
    // The video may outlast the button, so each callback holds a guarded pointer and does nothing
    // once the button is gone.
    const auto ending = [self = QPointer(this)](bool earned) {
        return [self, earned] {
            if (self) self->OnVideoEnded(earned);
        };
    };
    if (!Marketing::Instance().TryShowRewarded(_placement, ending(true), false, ending(false))) return false;
    // The state stays as it is: if it is NoRewarded, OnVideoEnded knows by it that a countdown was
    // cut short.
    _countdown.Cancel();
    return true;
}

void AdsButton::OnVideoEnded(bool earned) {
    // A video that cut the countdown short must not leave the button waiting for good.
    if (CountsDown()) StartStateCheck();
    if (earned)
        OnAdShown.Emit();
    else
        OnAdFailed.Emit();
}

void AdsButton::TimerUpdate() {
    --_ticksLeft;
    emit countdownChanged();
    // With a time of 3 the ticks leave 2, 1 and 0. A video is still tried at 0, before the free
    // reward is given.
    if (ShowRewarded() || _ticksLeft > 0) return;
    StartStateCheck();
    OnTimerFinished.Emit();
}

void AdsButton::SetupActionButton(const QString& baseText) {
    QString caption = baseText;
    ColorsScheme colors = _whiteScheme ? ColorsScheme::White : ColorsScheme::Blue;
    if (_state == RewardedState::NoInternet) {
        colors = ColorsScheme::Disabled;
        caption = _iconsOnLeftSide ? "<sprite name=no_wifi> " + baseText : baseText + "  <sprite name=no_wifi>";
    } else if (_state == RewardedState::NoRewarded) {
        colors = _whiteScheme ? ColorsScheme::WhiteFade : ColorsScheme::BlueFade;
    } else if (_state == RewardedState::Available && !NeedsNoVideo()) {
        const QString icon = "<sprite name=\"video\" tint>";
        caption = _iconsOnLeftSide ? icon + "  " + baseText : baseText + "  " + icon;
    }
    // In the UNKNOWN state the button has full colours and a plain caption, but takes no tap.
    buttonAction->SetInteractable(_state == RewardedState::Available);
    buttonAction->SetupColors(colors);
    Labels::SetLiteral(buttonAction->Caption, caption);
}
