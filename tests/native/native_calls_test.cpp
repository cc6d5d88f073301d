/*
 * Pins the exact text of the calls that the game makes to the device, and what it does with the
 * answers. Most tests put an operation and its expected calls in a table, which ExpectCalls runs
 * from top to bottom against the recording host. The last test goes the other way, with answers
 * sent from several threads at once. The objects under test keep state between rows, so the order
 * of the rows is part of what is checked.
 */
#include <thread>

#include "native/config_controller.h"
#include "native/corv_ads_badge.h"
#include "native/corv_ads_provider_android.h"
#include "native/corvane_analytics.h"
#include "native/corvane_zendesk.h"
#include "native/pelmora_notification_center.h"
#include "support/test_bridges.h"

using testing::ElementsAre;

namespace {

struct NativeCalls : testing::Test, TestBridges {
    using Row = std::pair<std::function<void()>, QStringList>;

    // TakeCalls hands over the calls since it was last asked, so each row is compared with its own
    // calls only. An empty list means that the operation must not reach the device at all. Calls
    // that were made before the table count towards its first row.
    void ExpectCalls(const std::vector<Row>& table) {
        for (const auto& [operation, calls] : table) {
            operation();
            EXPECT_EQ(host.TakeCalls(), calls);
        }
    }
};

TEST_F(NativeCalls, Utilities) {
    // Answers by method name. GetGroup has none, and GetAbGroup then gives an empty string.
    host.results = {{"IsLoaded", 1},
                    {"RateDialogShow", false},
                    {"CrossPromoShow", true},
                    {"CrossPromoShowRewarded", true},
                    {"GetStoragePermissionState", 2},
                    {"AutoRotationEnabled", true},
                    {"GetDaysFromInstall", 9},
                    {"getLastAnrTimeInterval", 5},
                    {"getLastCrashTimeInterval", 6},
                    {"GetVersionCode", 7}};
    // The function itself, not the object it returns: the utilities are first asked for in the
    // first row of the table, which is where their three starting calls are expected. Later rows
    // call it again and must not repeat them.
    const auto utils = AppEvents::CorvUtils;
    ExpectCalls({
        {utils,
         {R"(Lifecycle.LifecycleInit('{"object":"GameLoader","logs":False}'))",
          R"(CrossPromo.CrossPromoInit('{"object":"GameLoader","logs":False}'))",
          R"(AbTestController.RequestTests('["ab_one","ab_two"]'))"}},
        {[&] { EXPECT_TRUE(utils().AbTestsLoaded()); }, {"AbTestController.IsLoaded()"}},
        {[&] { EXPECT_EQ(utils().GetAbGroup("t"), ""); }, {"AbTestController.GetGroup('t')"}},
        {[&] { utils().ApplyAbGroup("t", "g"); }, {"AbTestController.ApplyGroup('t', 'g')"}},
        {[&] { utils().ShowRateDialog(1000, {}); }, {R"(RateDialog.RateDialogShow('{"show_delay_ms":1000}'))"}},
        {[&] { EXPECT_TRUE(utils().ShowCrossPromo()); }, {"CrossPromo.CrossPromoShow()"}},
        {[&] { utils().ShowCrossPromoRewarded({}); }, {"CrossPromo.CrossPromoShowRewarded()"}},
        {[&] { utils().ShowPrivacySettings(); }, {"AppUtilities.OpenPrivacyPolicy('none')"}},
        {CorvUtilsAndroid::ShowTermsOfService, {"AppUtilities.OpenTermsOfService()"}},
        {[] { CorvUtilsAndroid::SendConsentEvent("e"); }, {"AppUtilities.SendConsentEvent('e')"}},
        {[] { CorvUtilsAndroid::SetAdsStatus(true); }, {R"(AppUtilities.SetAdsStatus('{"ads_removed":true}'))"}},
        {[&] { utils().InitSystemUi(true, {}); },
         {"AppUtilities.InitSystemUI('GameLoader', 'InitSystemUiResponse', 1)"}},
        {CorvUtilsAndroid::GetStoragePermissionState, {"AppUtilities.GetStoragePermissionState()"}},
        {[&] { utils().OpenSettings({}); },
         {R"(AppUtilities.OpenSettings('{"object":"GameLoader","method":"AndroidReceive","androidMethod":"OpenSettings"}'))"}},
        {[&] { EXPECT_TRUE(utils().AutoRotationEnabled()); }, {"AppUtilities.AutoRotationEnabled()"}},
        {[&] { EXPECT_EQ(utils().GetDaysFromInstall(), 9); }, {"AppUtilities.GetDaysFromInstall()"}},
        {[&] { EXPECT_EQ(utils().GetLastAnrTime(), 5); }, {"AppUtilities.getLastAnrTimeInterval()"}},
        {[&] { EXPECT_EQ(utils().GetLastCrashTime(), 6); }, {"AppUtilities.getLastCrashTimeInterval()"}},
        {CorvUtilsAndroid::VersionCode, {"AppUtilities.GetVersionCode()"}},
        {CorvUtilsAndroid::ForceCrash, {"AppUtilities.ForceCrash()"}},
        {AppEvents::QuitGame, {"Activity.moveTaskToBack(True)"}},
    });
}

TEST_F(NativeCalls, FactsThatCannotChangeAreAskedOnce) {
    CorvUtilsAndroid& utils = AppEvents::CorvUtils();
    // Drops the starting calls, so that the list at the end holds only the questions asked below.
    host.TakeCalls();
    host.results = {
        {"IsTablet", true}, {"IsEmojiSafe", true}, {"GetFirstWeekday", 1}, {"GetDiagonal", 6.5}, {"GetDensity", 2.5}};
    // The second round must get the same values without a call: ten questions, five calls.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(utils.IsTablet());
        EXPECT_TRUE(utils.IsEmojiSafe());
        EXPECT_EQ(utils.GetFirstDayOfWeek(), 1);
        EXPECT_EQ(utils.DeviceDiagonal(), 6.5);
        EXPECT_EQ(utils.GetDensity(), 2.5);
    }
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("AppUtilities.IsTablet()", "AppUtilities.IsEmojiSafe()", "AppUtilities.GetFirstWeekday()",
                            "AppUtilities.GetDiagonal()", "AppUtilities.GetDensity()"));
}

TEST_F(NativeCalls, ConfigurationAndAnalytics) {
    ConfigControllerAndroid config;
    const auto send = [](const EventParameters& parameters) {
        CorvaneAnalytics::SendEvent(CorvaneAnalyticsSystems::All, "e", parameters);
    };
    // The second Init sends nothing. A parameter name is escaped before it goes into the message,
    // so quotes and backslashes in it cannot end the string early. Event parameters keep the order
    // in which they were given, z before a, and an empty set is sent as none, not as an empty
    // object.
    ExpectCalls({
        {[&] { config.Init(false); },
         {R"(RemoteConfig.ConfigInit('{"object":"PelmoraConfigController","logs":False}'))"}},
        {[&] { config.Init(false); }, {}},
        {[&] { config.GetConfigValue("ss_delay", 1); }, {R"(RemoteConfig.ConfigGetParam('{"param":"ss_delay"}'))"}},
        {[&] { config.GetConfigValue(R"(a","b\)", 1); }, {R"(RemoteConfig.ConfigGetParam('{"param":"a\",\"b\\"}'))"}},
        {[&] { config.GetJson("seasonals"); }, {"CustomConfigProvider.ConfigGetJson('seasonals')"}},
        {[&] { config.ConfigSetIsOldUser(true); }, {R"(RemoteConfig.ConfigSetOldUser('{"isOldUser":True}'))"}},
        {[&] {
             // The second value is three characters, a quote, a backslash and a line break; each
             // arrives as a two-character escape.
             send({{"z", "1"}, {"a", "\"\\\n"}});
         },
         {R"(Analytics.AnalyticsSendEvent('e', '{"z":"1","a":"\"\\\n"}'))"}},
        {[&] { send({}); }, {"Analytics.AnalyticsSendEvent('e', none)"}},
        {[] { CorvaneAnalytics::SetProperty("k", "v"); }, {"Analytics.AnalyticsSetProperty('k', 'v')"}},
    });
}

TEST_F(NativeCalls, Advertising) {
    host.results = {{"IsInterstitialCached", true},
                    {"ShowInterstitial", true},
                    {"IsRewardedCached", true},
                    {"ShowRewarded", true},
                    {"GetBannerHeight", 50}};
    CorvAdsProviderAndroid ads;
    // The banner switch calls the device only when it changes. It starts off, so the first false
    // is silent, and of two calls with true only the first is sent. The optional number of
    // ShowBanner is left out of the call when it is not given.
    ExpectCalls({
        {[&] { ads.InitModule(); },
         {R"(Ads.AdsInit('{"object":"AdsManagerPelmo","adunit":"70656c6d6f72612d6164732d756e6974"}'))"}},
        {[&] { ads.SetIsBannerEnable(false); }, {}},
        {[&] { ads.SetIsBannerEnable(true); }, {"Ads.EnableBanner()"}},
        {[&] { ads.SetIsBannerEnable(true); }, {}},
        {[&] { ads.SetIsBannerEnable(false); }, {"Ads.DisableBanner()"}},
        {[&] { ads.ShowBanner(CorvBannerPosition::bottom, "p"); }, {"Ads.ShowBanner('p', 'bottom')"}},
        {[&] { ads.ShowBanner(CorvBannerPosition::top, "p", 8); }, {"Ads.ShowBanner('p', 'top', 8)"}},
        {[&] { ads.HideBanner(); }, {"Ads.HideBanner()"}},
        {[&] { ads.GetBannerHeight(); }, {"Ads.GetBannerHeight()"}},
        {[&] { ads.IsInterstitialReady("p"); }, {"Ads.IsInterstitialCached('p')"}},
        {[&] { ads.ShowInterstitial("p"); }, {"Ads.ShowInterstitial('p')"}},
        {[&] { ads.IsRewardedReady("p"); }, {"Ads.IsRewardedCached('p')"}},
        {[&] { ads.ShowRewardedVideo("p"); }, {"Ads.ShowRewarded('p')"}},
    });
}

TEST_F(NativeCalls, AdsBadge) {
    CorvAdsBadge badge;
    int reward = 0;
    ExpectCalls({
        {[&] {
             // The badge sends nothing before Init.
             badge.OnGameStart({1, 2});
         },
         {}},
        {[&] { badge.Init([&](int amount) { reward = amount; }, true); },
         {R"(AdsBadge.AdsBadgeInit('{"object":"CorvAdsBadge","logs":true}'))"}},
        {[&] {
             // The y axis is turned over within the height: 100 - 96.5 = 3.5, sent as 4. The 2.5
             // is sent as 2, so halves go to the even number.
             badge.OnGameStartGlobalPosition({2.5, 96.5}, 100);
         },
         {R"(AdsBadge.AdsBadgeOnGameStart('{"x":2,"y":4}'))"}},
        {[&] { badge.OnUserInteraction(); }, {"AdsBadge.AdsBadgeOnUserInteraction()"}},
        {[&] { EXPECT_EQ(badge.State(), CorvAdsBadgeState::Game); }, {}},
        {[&] { badge.OnGameEnd(); }, {"AdsBadge.AdsBadgeOnGameEnd()"}},
    });
    // The end of a game leads back to the state after Init, ready for the next game.
    EXPECT_EQ(badge.State(), CorvAdsBadgeState::Inited);
    // A click is answered through the callback that was given to Init, with the reward taken from
    // the message.
    Answer("CorvAdsBadge", "CABadgeClick", R"({"reward":25})");
    EXPECT_EQ(reward, 25);
}

TEST_F(NativeCalls, NotificationsSupportAndScreen) {
    host.results = {{"IsEmojiSafe", false}, {"GetSafeArea", "[0,10,540,1000]"}, {"GetLocale", "de"}};
    const CorvaneZendesk support;
    using namespace PelmoraNotificationCenter;
    // The two status bar setters share state. With the bar off nothing is sent, but a colour that
    // is set meanwhile is remembered: SetDarkTheme is 1 when the bar is first turned on and 0 when
    // it is turned on again after SetStatusBarColor(true). A page that has no name is not opened.
    ExpectCalls({
        {[] {
             // The device cannot show emoji, so the gift is cut out of the title and the space
             // before it stays. The umlaut and the sun are kept. The 60 goes last in the call,
             // after the picture, which is none when it is not given.
             SendNotification({7, "Hi 🎁!", "Grüße ☀", 60});
         },
         {"AppUtilities.IsEmojiSafe()", "NotificationUtility.Send(7, 'Hi !', 'Grüße ☀', none, 60)"}},
        {[] {
             // Emoji support is not asked for again.
             SendNotification({8, "t", "b", 1, "art/logo"});
         },
         {"NotificationUtility.Send(8, 't', 'b', 'art/logo', 1)"}},
        {[] { Cancel(7); }, {"NotificationUtility.Cancel(7)"}},
        {CancelAll, {"NotificationUtility.CancelAll()"}},
        {CorvaneZendesk::ShowConversation, {"AppUtilities.OpenZendesk('none')"}},
        {CorvaneZendesk::ShowTickets, {"AppUtilities.OpenZendeskUserTickets('none')"}},
        {CorvaneZendesk::RequestUnreadMessagesCount,
         {"AppUtilities.RequestUnreadMessagesCount('CorvaneZendesk', 'OnRequestUnreadMessagesCount')"}},
        {[] { CorvaneUtils::SetActiveScreenToAds("Game"); }, {"AppUtilities.SetAppScreen('Game')"}},
        {[] { CorvaneUtils::SetIsStatusBar(true); }, {"AppUtilities.SetDarkTheme(1)"}},
        {[] { CorvaneUtils::SetIsStatusBar(false); }, {}},
        {[] { CorvaneUtils::SetStatusBarColor(true); }, {"AppUtilities.SetDarkTheme(0)"}},
        {[] { CorvaneUtils::SetIsStatusBar(true); }, {"AppUtilities.SetDarkTheme(0)"}},
        {[] { EXPECT_EQ(CorvaneUtils::GetSafeArea(), QRectF(0, 10, 540, 1000)); }, {"AppUtilities.GetSafeArea()"}},
        {[] { EXPECT_EQ(CorvaneUtils::GetLocale(), "de"); }, {"AppUtilities.GetLocale()"}},
        {[] { CorvaneUtils::OpenPage(WebPage::Terms); }, {"AppUtilities.OpenPage('terms')"}},
        {[] { CorvaneUtils::OpenPage(WebPage{0}); }, {}},
    });
    // A safe area needs four numbers; with three it throws instead of returning a partial
    // rectangle. The new answer is seen at all because the area is asked for each time.
    host.results["GetSafeArea"] = "[0,10,540]";
    EXPECT_ANY_THROW(CorvaneUtils::GetSafeArea());
}

// Each sender counts through a block of 500 numbers, so that a number tells both who sent it and
// when: 1203 is number 203 of sender 2. Order is checked within a sender only, since the senders
// may interleave in any way.
TEST_F(NativeCalls, AnswersFromOtherThreadsArriveOnTheMainThreadInOrder) {
    constexpr int Threads = 4;
    constexpr int Each = 500;
    const CorvaneZendesk support;
    CorvaneZendesk::Init();
    std::array<std::vector<int>, Threads> received;
    // main is captured here, on the test's own thread, and compared with the thread that each
    // answer arrives on.
    CorvaneZendesk::Instance().UnreadedMessagesUpdated.Connect(&lifetime,
                                                               [&, main = std::this_thread::get_id()](int number) {
                                                                   EXPECT_EQ(std::this_thread::get_id(), main);
                                                                   // Needs no lock, as long as the check above holds
                                                                   // and the handler runs on one thread.
                                                                   received[number / Each].push_back(number % Each);
                                                               });

    std::vector<std::jthread> senders;
    for (int thread = 0; thread < Threads; ++thread) {
        // The sender number is copied, because the loop goes on to change it while the thread
        // runs.
        senders.emplace_back([this, thread] {
            for (int n = 0; n < Each; ++n) {
                port.SendMessage("CorvaneZendesk", "OnRequestUnreadMessagesCount", QString::number(thread * Each + n));
            }
        });
    }
    // Frames run while the senders are still posting, so sending and delivery overlap.
    player.Wait(0.5);
    // Destroying a jthread joins it, so after this line no more messages are posted.
    senders.clear();
    // One more frame delivers what was posted after the last frame of the wait.
    player.Wait(Player::FrameSeconds);

    // Equal to 0 to 499 means that nothing is lost, doubled or out of order.
    for (const auto& numbers : received) EXPECT_TRUE(std::ranges::equal(numbers, std::views::iota(0, Each)));
}

} // namespace
