#pragma once

#include <memory>

#include <QObject>

#include "native/corv_ads_provider.h"

// Shows advertisements through a provider and raises their states. A failure or an expiry is raised only during a
// show: that a video failed to load is nobody's concern.
class AdsManager {
public:
    // Throws std::invalid_argument without a provider.
    explicit AdsManager(std::unique_ptr<ICorvAdsProvider> provider);

    Signal<const QString&> BannerClick;
    Signal<AdState> InterstitialStateChanged;
    Signal<AdState> RewardedStateChanged;
    Signal<> Initialized;

    // A makers' switch: no rewarded video starts.
    bool DbgBrokenRewarded = false;

    static bool IsInternetAvailable();

    void InitModule();
    bool IsInitialized() const { return _isInitialized; }

    void SetIsBannerEnable(bool enabled) { _provider->SetIsBannerEnable(enabled); }
    void SetIsInterstitialEnable(bool enabled) { _provider->SetIsInterstitialEnable(enabled); }
    void SetIsRewardedEnable(bool enabled) { _provider->SetIsRewardedEnable(enabled); }

    void ShowBanner(CorvBannerPosition position, const QString& placement);
    void HideBanner() { _provider->HideBanner(); }
    bool IsInterstitialReady(const QString& placement) { return _provider->IsInterstitialReady(placement); }
    void CacheRewarded() { _provider->CacheRewarded(); }
    bool IsRewardedReady(const QString& placement) { return _provider->IsRewardedReady(placement); }
    // Both answer whether the show has started, and have then already raised `showing`.
    bool ShowInterstitial(const QString& placement);
    bool ShowRewardedVideo(const QString& placement);

private:
    void OnInitialized();
    void OnInterstitialStateChanged(AdState state);
    void OnRewardedStateChanged(AdState state);

    std::unique_ptr<ICorvAdsProvider> _provider;
    bool _isIniting = false;
    bool _isInitialized = false;
    bool _isInterstitialShown = false;
    bool _isRewardedShown = false;
    QObject _lifetime;
};
