/*
 * Plays the cards with which the desktop host stands in for ads and web pages, and checks what the
 * game is told about them. A test launches the host with a configuration, then moves time, focus
 * and taps through player, and looks at the screen through Sight. Ad states arrive by signal and
 * collect in the fixture's states, in order.
 */
#include <QDesktopServices>

#include "host/test_host.h"
#include "native/ads_manager_pelmo.h"
#include "native/corvane_utils.h"
#include "native/corvane_zendesk.h"
#include "playtest/sight.h"

using testing::ElementsAre;
using enum AdState;

namespace {

struct HostCardsTest : TestHost {
    // Launch comes first, since the ads mode has to be configured before the start-up object is
    // built. Use the returned reference only until the next LaunchAds, which replaces that object.
    AdsManager& LaunchAds(const char* mode) {
        Launch({{"ads", mode}});
        startUp.emplace();
        player.Wait(0.1);
        AdsManager& ads = *AdsManagerPelmo::Ads();
        ads.RewardedStateChanged.Connect(&lifetime, [this](AdState raised) { states.push_back(raised); });
        return ads;
    }
    // Needs a card with a cancel button on the screen, as at(0) takes the first one found. The
    // waits let the card appear before the look and go away after the tap.
    void Cancel() {
        player.Wait(0.5);
        player.Tap(Sight::Take().FindAll("cancel").at(0).rect.center());
        player.Wait(0.1);
    }

    std::optional<AdsManagerPelmo> startUp;
    std::vector<AdState> states;
};

TEST_F(HostCardsTest, AVideoWatchedToTheEndCompletesAndItsClockStopsInAPause) {
    AdsManager& ads = LaunchAds("rewarded");
    ASSERT_TRUE(ads.ShowRewardedVideo("bank"));
    EXPECT_FALSE(ads.ShowRewardedVideo("bank"));
    // The video gets 2.8 seconds before the pause and 0.4 after it. If the 5 seconds without focus
    // counted, its label would be gone by the check below.
    player.Wait(2.8);
    player.Focus(false);
    player.Wait(5);
    player.Focus(true);
    EXPECT_TRUE(Sight::Take().Find("host_ad_label"));
    player.Wait(0.4);
    EXPECT_THAT(states, ElementsAre(showing, showing, completed, closed));
    EXPECT_EQ(Sight::Take().Top(), "");
    EXPECT_TRUE(ads.IsRewardedReady("bank"));
}

TEST_F(HostCardsTest, AVideoClosedEarlyEarnsNothingAndKeepsTheBackKeyFromTheGame) {
    AdsManager& ads = LaunchAds("rewarded");
    int backs = 0;
    input.BackPressed.Connect(&lifetime, [&] { ++backs; });
    ads.ShowRewardedVideo("bank");
    Cancel();
    ads.ShowRewardedVideo("bank");
    player.Back();
    // Longer than the whole video, so a completion that still came after the early close would
    // show up in states.
    player.Wait(4);
    EXPECT_THAT(states, ElementsAre(showing, showing, closed, showing, showing, closed));
    EXPECT_EQ(backs, 0);
    // With no video open, the same key reaches the game.
    player.Back();
    EXPECT_EQ(backs, 1);
}

TEST_F(HostCardsTest, TheModeDecidesWhatIsOffered) {
    for (const auto& [mode, videos, others] :
         {std::tuple{"none", false, false}, {"rewarded", true, false}, {"all", true, true}}) {
        AdsManager& ads = LaunchAds(mode);
        EXPECT_EQ(ads.IsRewardedReady("any"), videos) << mode;
        ads.ShowBanner(CorvBannerPosition::bottom, "bottom");
        // The banner is the stage's only child item, so counting the children tells whether it was
        // shown.
        EXPECT_EQ(window.Stage()->childItems().size(), others ? 1 : 0) << mode;
        ads.SetIsBannerEnable(false);
        player.Wait(0.1);
        EXPECT_TRUE(window.Stage()->childItems().isEmpty());
        EXPECT_EQ(ads.ShowInterstitial("game_win"), others) << mode;
    }
}

TEST_F(HostCardsTest, EveryPageWithoutAnAddressIsACard) {
    Launch();
    // ShowConversation is static and doesn't name this object, which is here to exist while the
    // cards are opened.
    const CorvaneZendesk support;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {CorvaneZendesk::ShowConversation, "host_support_text"},
        {CorvUtilsAndroid::ShowTermsOfService, "host_terms_text"},
        {[] { AppEvents::CorvUtils().ShowPrivacySettings(); }, "host_privacy_text"},
        {[] { CorvaneUtils::OpenPage(WebPage::StorePage); }, "host_store_text"},
        {[] { CorvaneUtils::OpenPage(WebPage::CorvanePage); }, "host_about_text"},
    };
    for (const auto& [open, key] : cases) {
        open();
        player.Wait(0.5);
        EXPECT_TRUE(Sight::Take().Find(key)) << key;
        Cancel();
        EXPECT_EQ(Sight::Take().Top(), "");
    }
}

TEST_F(HostCardsTest, APageWithAnAddressGoesToTheBrowser) {
    Launch({{"pages", {{"terms", "https://example.org/terms"}}}});
    // Any object with a slot that takes an address can play the browser.
    QQuickItem* browser = Show("Item { property url source; function open(address: url) { source = address } }");
    // Qt passes every https address to this slot instead of the real browser. The handler holds
    // for the whole process, so it is removed right after the call.
    QDesktopServices::setUrlHandler("https", browser, "open");
    CorvUtilsAndroid::ShowTermsOfService();
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser->property("source").toString(), "https://example.org/terms");
    EXPECT_EQ(Sight::Take().Top(), "");
}

} // namespace
