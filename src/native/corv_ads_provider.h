#pragma once

#include <QString>

#include "base/signal.h"

enum class AdState { idle, showing, shown, cached, clicked, completed, closed, failed, expired };
enum class CorvBannerPosition { top, bottom };

// A source of advertisements. It reports every state as it comes; AdsManager makes sense of them.
class ICorvAdsProvider {
public:
    virtual ~ICorvAdsProvider() = default;

    Signal<const QString&> BannerClick; // with the name of the network
    Signal<AdState> InterstitialStateChanged;
    Signal<AdState> RewardedStateChanged;
    Signal<> Initialized;

    virtual void SetIsBannerEnable(bool enabled) = 0;
    virtual void SetIsInterstitialEnable(bool enabled) = 0;
    virtual void SetIsRewardedEnable(bool enabled) = 0;
    virtual void InitModule() = 0;
    virtual void ShowBanner(CorvBannerPosition position, const QString& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady(const QString& placement) = 0;
    virtual bool ShowInterstitial(const QString& placement) = 0;
    virtual void CacheRewarded() = 0;
    virtual bool IsRewardedReady(const QString& placement) = 0;
    virtual bool ShowRewardedVideo(const QString& placement) = 0;
};
