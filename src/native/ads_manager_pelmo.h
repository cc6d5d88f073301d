#pragma once

#include <functional>

#include "base/singleton.h"
#include "native/ads_manager.h"

// Starts advertising in the first frame, and publishes the manager once the device reports that it is ready.
class AdsManagerPelmo : public Singleton<AdsManagerPelmo> {
public:
    AdsManagerPelmo();

    // Null until `Ready` is raised.
    static AdsManager* Ads();

    Signal<> Ready;
    // Asked at the start: a player who has removed advertising gets none switched on.
    std::function<bool()> IsAdsRemoved;

    // Advertising may begin, with the next frame. Once it has, this does nothing.
    void OnGdprClosed();

private:
    void InitAds();
    void InitAdsStates();

    std::unique_ptr<AdsManager> _adsManager;
    QObject _lifetime;
};
