/*
 * Starts advertisements through the ads manager and turns its state changes into one closing step
 * for each show. A Show call stores what is to follow and marks the kind as playing; an ending
 * state, or for interstitials the timeout, clears the mark and runs what was stored. Setup must
 * have connected the manager's signals, or a rewarded video's end goes unheard.
 */
#include "marketing/advertising_facade.h"

#include <utility>

#include "engine/frame/timers.h"
#include "native/ads_manager_pelmo.h"
#include "native/corvane_utils.h"

namespace {

constexpr double InterstitialTimeout = 30;

bool EndsShow(AdState state) {
    return state == AdState::closed || state == AdState::failed || state == AdState::expired;
}

} // namespace

void AdvertisingFacade::Setup(AdsManager& manager) {
    manager.RewardedStateChanged.Connect(&_lifetime, [this](AdState state) { OnRewardedStateChanged(state); });
    manager.InterstitialStateChanged.Connect(&_lifetime, [this](AdState state) {
        if (EndsShow(state)) CloseInterstitial();
    });
}

bool AdvertisingFacade::ShowRewarded(const QString& place, Action onSuccess, Action onFail) {
    AdsManager* ads = AdsManagerPelmo::Ads();
    // On a refusal neither callback is stored or run, so the caller must act on the false result
    // itself.
    if (!ads || !ads->IsRewardedReady(place) || !ads->ShowRewardedVideo(place)) return false;
    _rewardedSuccess = false;
    _onRewardedSuccess = std::move(onSuccess);
    _onRewardedFail = std::move(onFail);
    SetPlaying(_isRewardedPlaying, true);
    return true;
}

void AdvertisingFacade::OnRewardedStateChanged(AdState state) {
    if (!_isRewardedPlaying) return;
    // Completion only notes the reward. It is paid when the video closes, so completed then closed
    // succeeds, while completed then failed runs onFail.
    if (state == AdState::completed) _rewardedSuccess = true;
    if (EndsShow(state)) CloseRewarded(_rewardedSuccess && state == AdState::closed);
}

void AdvertisingFacade::CloseRewarded(bool earned) {
    // Both callbacks are moved out before either runs, so an outcome that starts another video can
    // store its own without their being wiped here.
    const Action onSuccess = std::exchange(_onRewardedSuccess, {});
    const Action onFail = std::exchange(_onRewardedFail, {});
    SetPlaying(_isRewardedPlaying, false);
    if (const Action& outcome = earned ? onSuccess : onFail) outcome();
    if (earned) OnRewardedSuccess.Emit();
    AdsManagerPelmo::Ads()->CacheRewarded();
}

bool AdvertisingFacade::ShowInterstitial(QObject* host, const QString& place, Action onFinish) {
    AdsManager* ads = AdsManagerPelmo::Ads();
    if (!ads || !ads->ShowInterstitial(place)) return false;
    // Cancels the previous show's timer too, which would otherwise close the new interstitial
    // early.
    AbandonInterstitial();
    // What follows an interstitial belongs to the screen that asked for it.
    _onInterstitialFinish = [screen = QPointer(host), onFinish = std::move(onFinish)] {
        if (screen && onFinish) onFinish();
    };
    _interstitialTimeout = Timers::After(host, InterstitialTimeout, [this] { CloseInterstitial(); });
    SetPlaying(_isInterstitialPlaying, true);
    return true;
}

void AdvertisingFacade::AbandonInterstitial() {
    _onInterstitialFinish = {};
    _interstitialTimeout.Cancel();
}

void AdvertisingFacade::CloseInterstitial() {
    // The timeout and the manager may both report the end; the first closes the show and the
    // second stops here.
    if (!_isInterstitialPlaying) return;
    // Copied because AbandonInterstitial empties the member.
    const Action onFinish = _onInterstitialFinish;
    AbandonInterstitial();
    SetPlaying(_isInterstitialPlaying, false);
    if (onFinish) onFinish();
}

void AdvertisingFacade::SetPlaying(bool& kind, bool playing) {
    // Set before the signal, so a listener that asks IsAdsPlaying gets the new answer.
    kind = playing;
    CorvaneUtils::SetIsStatusBar(!playing);
    OnPlaying.Emit(playing);
}
