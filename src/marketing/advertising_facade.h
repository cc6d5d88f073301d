#pragma once

#include <functional>

#include <QObject>

#include "base/signal.h"
#include "engine/frame/job.h"
#include "native/ads_manager.h"

// Runs rewarded videos and interstitials from their start to their end, and sees to it that every one that starts
// also ends. Whether the player should be shown one at all is for Marketing to say.
class AdvertisingFacade {
public:
    using Action = std::function<void()>;

    // An advertisement opened (true) or closed.
    Signal<bool> OnPlaying;
    Signal<> OnRewardedSuccess;

    void Setup(AdsManager& manager);
    bool IsAdsPlaying() const { return _isRewardedPlaying || _isInterstitialPlaying; }

    bool ShowRewarded(const QString& place, Action onSuccess, Action onFail);
    // The wait for an interstitial that never reports its end lasts as long as `host`.
    bool ShowInterstitial(QObject* host, const QString& place, Action onFinish);
    // Whatever was to follow the interstitial on screen no longer will.
    void AbandonInterstitial();

private:
    void OnRewardedStateChanged(AdState state);
    void CloseRewarded(bool earned);
    void CloseInterstitial();
    void SetPlaying(bool& kind, bool playing);

    bool _isRewardedPlaying = false;
    bool _isInterstitialPlaying = false;
    bool _rewardedSuccess = false;
    Action _onRewardedSuccess;
    Action _onRewardedFail;
    Action _onInterstitialFinish;
    JobHandle _interstitialTimeout;
    QObject _lifetime;
};
