#pragma once

#include <QObject>

#include "native/corv_ads_provider.h"

// Speaks to the device's advertising plugin. Every kind of advertisement starts switched off, and only changes of a
// switch are sent.
class CorvAdsProviderAndroid final : public ICorvAdsProvider {
public:
    CorvAdsProviderAndroid();

    void SetIsBannerEnable(bool enabled) override;
    void SetIsInterstitialEnable(bool enabled) override;
    void SetIsRewardedEnable(bool enabled) override;
    void InitModule() override;
    void ShowBanner(CorvBannerPosition position, const QString& placement) override;
    void ShowBanner(CorvBannerPosition position, const QString& placement, int verticalOffset);
    void HideBanner() override;
    int GetBannerHeight();
    bool IsInterstitialReady(const QString& placement) override;
    bool ShowInterstitial(const QString& placement) override;
    // The plugin loads its videos by itself.
    void CacheRewarded() override {}
    bool IsRewardedReady(const QString& placement) override;
    bool ShowRewardedVideo(const QString& placement) override;

private:
    bool _isBannerEnable = false;
    bool _isInterstitialEnable = false;
    bool _isRewardedEnable = false;
    QObject _lifetime;
};
