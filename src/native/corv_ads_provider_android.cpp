/*
 * Carries advertising requests to the device's plugin and turns its messages into the signals of
 * ICorvAdsProvider. The constructor listens under ObjectName, and InitModule gives the plugin that
 * same name, which ties the answers to these listeners. The three switches remember what was last
 * sent, while questions about readiness go to the plugin every time.
 */
#include "native/corv_ads_provider_android.h"

#include <array>

#include "log/d.h"
#include "native/native_calls.h"

namespace {

constexpr char ObjectName[] = "AdsManagerPelmo";
// Names the game to the plugin; it is no secret.
constexpr char AdUnit[] = "70656c6d6f72612d6164732d756e6974";

NativeValue Call(const QString& method, Native::Arguments arguments = {}) {
    return Native::Call(NativeClass::Ads, method, std::move(arguments));
}

void Switch(bool& stored, bool enabled, const QString& kind) {
    // The stored values start as false, so switching a kind off at the start sends nothing. A real
    // change builds the method name, such as "EnableBanner".
    if (stored == enabled) return;
    Call((enabled ? "Enable" : "Disable") + kind);
    stored = enabled;
}

QString NameOf(CorvBannerPosition position) {
    return position == CorvBannerPosition::top ? "top" : "bottom";
}

// An unknown state counts as closed, so that the game is never left waiting behind an advertisement.
AdState ReadState(const QString& message) {
    // The order must match the declaration of AdState, because the index found becomes the enum
    // value: "closed" is at 6, as is AdState::closed. A new state has to be added at the same
    // place in both.
    constexpr std::array Names{"idle",      "showing", "shown",  "cached", "clicked",
                               "completed", "closed",  "failed", "expired"};
    const auto name = JsonMember<QString>(Native::ReadAnswer(message), "state");
    if (const auto state = Native::IndexOfName(Names, name)) return AdState{*state};
    D::LogError(D::Tag::Modules, "Can't parse \"" + name + "\" to AdState");
    // In AdsManager this ends a running show just as a real `closed` does.
    return AdState::closed;
}

} // namespace

CorvAdsProviderAndroid::CorvAdsProviderAndroid() {
    NativePort& port = NativePort::Instance();
    // The message is ignored here: its arrival alone means that the plugin is ready.
    port.Listen(&_lifetime, ObjectName, "CASdkInitialized", [this](const QString&) { Initialized.Emit(); });
    port.Listen(&_lifetime, ObjectName, "CAInterstitialStateChanged",
                [this](const QString& message) { InterstitialStateChanged.Emit(ReadState(message)); });
    port.Listen(&_lifetime, ObjectName, "CARewardedStateChanged",
                [this](const QString& message) { RewardedStateChanged.Emit(ReadState(message)); });
}

void CorvAdsProviderAndroid::SetIsBannerEnable(bool enabled) {
    Switch(_isBannerEnable, enabled, "Banner");
}

void CorvAdsProviderAndroid::SetIsInterstitialEnable(bool enabled) {
    Switch(_isInterstitialEnable, enabled, "Interstitial");
}

void CorvAdsProviderAndroid::SetIsRewardedEnable(bool enabled) {
    Switch(_isRewardedEnable, enabled, "Rewarded");
}

void CorvAdsProviderAndroid::InitModule() {
    Call("AdsInit", {ToJsonText({{AnswerObjectKey, ObjectName}, {"adunit", AdUnit}})});
}

void CorvAdsProviderAndroid::ShowBanner(CorvBannerPosition position, const QString& placement) {
    Call("ShowBanner", {placement, NameOf(position)});
}

// Not part of ICorvAdsProvider, so it can be reached only through this class. The offset travels
// as a third argument after placement and position.
void CorvAdsProviderAndroid::ShowBanner(CorvBannerPosition position, const QString& placement, int verticalOffset) {
    Call("ShowBanner", {placement, NameOf(position), verticalOffset});
}

void CorvAdsProviderAndroid::HideBanner() {
    Call("HideBanner");
}

int CorvAdsProviderAndroid::GetBannerHeight() {
    return Native::As<int>(Call("GetBannerHeight"));
}

bool CorvAdsProviderAndroid::IsInterstitialReady(const QString& placement) {
    return Native::As<bool>(Call("IsInterstitialCached", {placement}));
}

bool CorvAdsProviderAndroid::ShowInterstitial(const QString& placement) {
    // The answer tells whether the show has begun; on true, AdsManager raises `showing` itself.
    return Native::As<bool>(Call("ShowInterstitial", {placement}));
}

bool CorvAdsProviderAndroid::IsRewardedReady(const QString& placement) {
    return Native::As<bool>(Call("IsRewardedCached", {placement}));
}

bool CorvAdsProviderAndroid::ShowRewardedVideo(const QString& placement) {
    return Native::As<bool>(Call("ShowRewarded", {placement}));
}
