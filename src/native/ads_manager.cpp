/*
 * Stands between the game and an advertisement provider, forwarding requests down and states up.
 * Both the provider's reports and the shows started here pass through FilterState, which keeps one
 * flag per full-screen kind to tell whether a show is running. Initialization runs once, and its
 * end is announced through Initialized.
 */
#include "native/ads_manager.h"

#include "native/native_calls.h"

namespace {

void FilterState(AdState state, const Signal<AdState>& event, bool& isShown) {
    const bool givenUp = state == AdState::failed || state == AdState::expired;
    // A failure while loading finds isShown false and is dropped. After `showing` the same failure
    // is raised once and clears the flag, so a repeat is dropped too.
    if (givenUp && !isShown) return;
    if (givenUp || state == AdState::closed) isShown = false;
    if (state == AdState::showing) isShown = true;
    // Emit comes last, so a handler that starts the next show from here does not have its new flag
    // overwritten.
    event.Emit(state);
}

} // namespace

AdsManager::AdsManager(std::unique_ptr<ICorvAdsProvider> provider) : _provider(std::move(provider)) {
    if (!_provider) throw std::invalid_argument("AdsManager needs a provider");
    _provider->BannerClick.Connect(&_lifetime, [this](const QString& network) { BannerClick.Emit(network); });
    _provider->InterstitialStateChanged.Connect(&_lifetime,
                                                [this](AdState state) { OnInterstitialStateChanged(state); });
    _provider->RewardedStateChanged.Connect(&_lifetime, [this](AdState state) { OnRewardedStateChanged(state); });
    _provider->Initialized.Connect(&_lifetime, [this] { OnInitialized(); });
}

bool AdsManager::IsInternetAvailable() {
    return Native::As<bool>(Native::Call(NativeClass::AppUtilities, "IsNetworkReachable"));
}

void AdsManager::InitModule() {
    if (_isInitialized || _isIniting) return;
    // Set before the call, so that a provider answering from within InitModule can still clear it
    // in OnInitialized.
    _isIniting = true;
    _provider->InitModule();
}

void AdsManager::ShowBanner(CorvBannerPosition position, const QString& placement) {
    _provider->ShowBanner(position, placement);
}

bool AdsManager::ShowInterstitial(const QString& placement) {
    if (!_provider->ShowInterstitial(placement)) return false;
    // The provider's yes counts as `showing`, so a failure reported afterwards gets through the
    // filter.
    OnInterstitialStateChanged(AdState::showing);
    return true;
}

bool AdsManager::ShowRewardedVideo(const QString& placement) {
    if (DbgBrokenRewarded || !_provider->ShowRewardedVideo(placement)) return false;
    OnRewardedStateChanged(AdState::showing);
    return true;
}

void AdsManager::OnInitialized() {
    // The flags change before the signal, so handlers already see IsInitialized() as true.
    _isInitialized = true;
    _isIniting = false;
    Initialized.Emit();
}

void AdsManager::OnInterstitialStateChanged(AdState state) {
    FilterState(state, InterstitialStateChanged, _isInterstitialShown);
}

void AdsManager::OnRewardedStateChanged(AdState state) {
    FilterState(state, RewardedStateChanged, _isRewardedShown);
}
