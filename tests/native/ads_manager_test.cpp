/*
 * Checks what passes between the game's advertising and the device's plugin, with the test host
 * recording calls and the tests giving the answers. AdsManagerPelmo starts the plugin during the
 * first second of play, and Ads() stays null until the plugin answers CASdkInitialized. A test
 * that uses Ads() must therefore wait and answer first; later answers come out as signals of the
 * manager.
 */
#include "native/ads_manager_pelmo.h"
#include "native/corv_ads_provider_android.h"
#include "support/test_bridges.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

struct AdsBridge : testing::Test, TestBridges {
    AdsManagerPelmo startUp;
};

TEST_F(AdsBridge, TheManagerIsPublishedWhenThePluginIsReady) {
    bool announced = false;
    // Ads() is read inside the handler, so the test also fails if Ready is raised before the
    // manager is published.
    startUp.Ready.Connect(&lifetime, [&] { announced = AdsManagerPelmo::Ads(); });
    player.Wait(1);
    EXPECT_EQ(host.TakeCalls().mid(1),
              QStringList({"Ads.EnableInterstitial()", "Ads.EnableRewarded()", "Ads.EnableBanner()"}));
    EXPECT_FALSE(AdsManagerPelmo::Ads());
    Answer("AdsManagerPelmo", "CASdkInitialized", "");
    EXPECT_TRUE(announced);
}

TEST_F(AdsBridge, NothingIsSwitchedOnForAPlayerWithoutAdvertising) {
    startUp.IsAdsRemoved = [] { return true; };
    startUp.OnGdprClosed();
    player.Wait(1);
    const QStringList calls = host.TakeCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_THAT(calls[0].toStdString(), StartsWith("Ads.AdsInit("));
}

TEST_F(AdsBridge, AClickOnTheBannerIsPassedOn) {
    auto provider = std::make_unique<CorvAdsProviderAndroid>();
    // Taken before the provider is moved away. Moving the unique_ptr leaves the object where it
    // is, so the reference stays good while ads lives.
    const auto& click = provider->BannerClick;
    AdsManager ads(std::move(provider));
    QString network;
    ads.BannerClick.Connect(&lifetime, [&](const QString& name) { network = name; });
    click.Emit("house");
    EXPECT_EQ(network, "house");
}

TEST_F(AdsBridge, FailuresCountOnlyDuringAShowOfTheirOwnKind) {
    player.Wait(1);
    Answer("AdsManagerPelmo", "CASdkInitialized", "");
    AdsManager& ads = *AdsManagerPelmo::Ads();
    std::vector<AdState> rewarded;
    std::vector<AdState> interstitial;
    ads.RewardedStateChanged.Connect(&lifetime, [&](AdState raised) { rewarded.push_back(raised); });
    ads.InterstitialStateChanged.Connect(&lifetime, [&](AdState raised) { interstitial.push_back(raised); });
    const auto report = [&](const QString& kind, const QStringList& names) {
        for (const QString& name : names)
            Answer("AdsManagerPelmo", "CA" + kind + "StateChanged", ToJsonText({{"state", name}}));
    };
    host.results = {{"ShowInterstitial", true}, {"ShowRewarded", true}};

    ASSERT_TRUE(ads.ShowInterstitial("game_win"));
    // Only an interstitial is on, so failed and expired are dropped here, while cached is passed
    // on.
    report("Rewarded", {"failed", "expired", "cached"});
    // The first failure ends the show, so the second has no show to belong to and is dropped.
    report("Interstitial", {"failed", "failed"});
    ASSERT_TRUE(ads.ShowRewardedVideo("bank"));
    // Closed is recognised in spite of its capital, and the failure after it is dropped. No answer
    // here says showing: that state comes from the show call itself.
    report("Rewarded", {"completed", "Closed", "failed"});
    ads.DbgBrokenRewarded = true;
    EXPECT_FALSE(ads.ShowRewardedVideo("bank"));

    using enum AdState;
    EXPECT_THAT(interstitial, ElementsAre(showing, failed));
    EXPECT_THAT(rewarded, ElementsAre(cached, showing, completed, closed));
}

} // namespace
