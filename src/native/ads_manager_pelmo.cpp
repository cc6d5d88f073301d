/*
 * Creates the ads manager in a job on the main thread and offers it to the game once it is
 * initialized.
 */
#include "native/ads_manager_pelmo.h"

#include "engine/frame/main_thread_dispatcher.h"
#include "log/d.h"
#include "native/corv_ads_provider_android.h"

AdsManagerPelmo::AdsManagerPelmo() {
    OnGdprClosed();
}

void AdsManagerPelmo::OnGdprClosed() {
    MainThreadDispatcher::Instance().Enqueue(&_lifetime, [this] {
        // The constructor and later calls may each queue a job; the first creates the manager and
        // the others stop here.
        if (_adsManager) return;
        InitAds();
        InitAdsStates();
    });
}

AdsManager* AdsManagerPelmo::Ads() {
    AdsManager* manager = Instance()._adsManager.get();
    return manager && manager->IsInitialized() ? manager : nullptr;
}

void AdsManagerPelmo::InitAds() {
    _adsManager = std::make_unique<AdsManager>(std::make_unique<CorvAdsProviderAndroid>());
    // Connected before InitAdsStates starts the module, so an immediate answer is not missed.
    _adsManager->Initialized.Connect(&_lifetime, [this] {
        D::Log(D::Tag::Modules, "AdsManagerOnInitialized");
        Ready.Emit();
    });
}

void AdsManagerPelmo::InitAdsStates() {
    _adsManager->InitModule();
    // Read when the job runs, which leaves the owner time to set the function after construction.
    // An unset one means advertising is allowed.
    const bool allowed = !IsAdsRemoved || !IsAdsRemoved();
    _adsManager->SetIsInterstitialEnable(allowed);
    _adsManager->SetIsRewardedEnable(allowed);
    _adsManager->SetIsBannerEnable(allowed);
}
