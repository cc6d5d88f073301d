/*
 * Checks the behaviour of the device utilities and the support desk over time: what happens when a
 * call fails, what is remembered, and when a callback runs. The host plays the device, with
 * failing naming the methods that refuse and results holding the answers. Answer sends a message
 * back, and the player moves time and focus.
 */
#include "native/corvane_zendesk.h"
#include "support/test_bridges.h"

using testing::ElementsAre;

namespace {

struct Utilities : testing::Test, TestBridges {
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Utilities, AFailedInitialisationIsTriedAgain) {
    host.failing = {"RequestTests"};
    EXPECT_ANY_THROW(AppEvents::CorvUtils());
    host.failing.clear();
    host.TakeCalls();
    EXPECT_TRUE(AppEvents::CorvUtils().IsInited());
    // The second try sends all three starting calls again, not just the one that failed.
    EXPECT_EQ(host.TakeCalls().size(), 3);
}

TEST_F(Utilities, SomeFailuresHaveAFallbackAndTheRestReachTheCaller) {
    const ErrorWatch errors;
    host.failing = {"IsTablet", "AutoRotationEnabled", "getLastCrashTimeInterval", "CrossPromoShow", "GetFirstWeekday"};
    host.results = {{"GetDiagonal", 7.0}, {"GetFirstWeekday", 6}};
    // The starting calls are not among the failing ones, so this succeeds.
    CorvUtilsAndroid& utils = AppEvents::CorvUtils();
    EXPECT_TRUE(utils.IsTablet());
    EXPECT_EQ(errors.Count("Error in method 'IsTablet()' - the device refused."), 1);
    EXPECT_FALSE(utils.AutoRotationEnabled());
    // The same value as for no crash at all, so a failed question does not look like a recent
    // crash.
    EXPECT_EQ(utils.GetLastCrashTime(), -1);
    EXPECT_FALSE(utils.ShowCrossPromo());
    EXPECT_ANY_THROW(utils.GetFirstDayOfWeek());
    host.failing.clear();
    // The failure was not remembered as the answer: the device is asked again.
    EXPECT_EQ(utils.GetFirstDayOfWeek(), 6);
}

TEST_F(Utilities, TheDensityIsRememberedUntilTheWindowIsResized) {
    host.results = {{"GetDensity", 1.5}};
    EXPECT_EQ(CorvUtilsAndroid::GetDensity(), 1.5);
    host.results = {{"GetDensity", 2.0}};
    EXPECT_EQ(CorvUtilsAndroid::GetDensity(), 1.5);
    window.resize(750, 1500);
    // Lets the resize reach the game, which then forgets the old density.
    player.Frame();
    EXPECT_EQ(CorvUtilsAndroid::GetDensity(), 2);
}

TEST_F(Utilities, SessionStates) {
    const ErrorWatch errors;
    std::vector<CorvSessionState> states;
    AppEvents::CorvUtils().SessionStateChanged.Connect(&lifetime, [&](auto reported) { states.push_back(reported); });
    // Five messages give four states. Of the three in the middle that name no known state, two
    // come out as started, and two errors are logged.
    for (const char* message :
         {R"({"state":"stopped"})", "not JSON", R"({"state":"asleep"})", "{}", R"({"state":"merged"})"}) {
        Answer("GameLoader", "CLSessionStateChanged", message);
    }
    using enum CorvSessionState;
    EXPECT_THAT(states, ElementsAre(stopped, started, started, merged));
    EXPECT_EQ(errors.Count("Cant parse: "), 2);
}

TEST_F(Utilities, TheDevicesRateDialogCompletesOnceAtTheNextFocusGain) {
    // The refused dialog goes first because completions is never set back: it must add nothing,
    // and the shown one exactly 1 over two focus gains.
    for (const bool shown : {false, true}) {
        host.results["RateDialogShow"] = shown;
        EXPECT_EQ(AppEvents::CorvUtils().ShowRateDialog(1000, count), shown);
        for (const bool focused : {false, true, false, true}) player.Focus(focused);
        EXPECT_EQ(completions, shown ? 1 : 0);
    }
}

TEST_F(Utilities, TheSimpleRateScreenGoesBeforeTheStarScreen) {
    struct Screens : IRateScreens {
        int GetParam(RateDialogType type, const char* name, int) override {
            // Any parameter but enabled gives ten times the type, so the 10 and 20 below tell
            // which screen was asked.
            return name == std::string("enabled") ? enabled.contains(type) : 10 * static_cast<int>(type);
        }
        bool TryToShow(RateDialogType type, std::function<void()>) override { return type == RateDialogType::Custom; }
        std::set<RateDialogType> enabled;
    } screens;
    CorvUtilsAndroid& utils = AppEvents::CorvUtils();
    utils.SetRateScreens(&screens);
    // With no screen enabled the start falls back to 1.
    EXPECT_EQ(utils.RateStart(), 1);
    screens.enabled.insert(RateDialogType::Custom);
    EXPECT_EQ(utils.RateStart(), 10);
    EXPECT_TRUE(utils.ShowRateDialog(0, {}));
    screens.enabled.insert(RateDialogType::CustomSimple);
    EXPECT_EQ(utils.RateStart(), 20);
    // The simple screen refuses, and the star screen, which would accept, is not tried in its
    // place.
    EXPECT_FALSE(utils.ShowRateDialog(0, {}));
}

TEST_F(Utilities, ACallStaysPendingUntilItsOwnAnswer) {
    CorvUtilsAndroid& utils = AppEvents::CorvUtils();
    host.TakeCalls();
    utils.OpenSettings(count);
    // A second request while one is pending is neither sent nor remembered, so its callback must
    // never run.
    utils.OpenSettings([] { FAIL(); });
    EXPECT_EQ(host.TakeCalls().size(), 1);
    // None of these ends the wait: broken JSON, an answer without callbackParameters, and one for
    // another method.
    for (const char* stray :
         {"[", R"({"androidMethod":"OpenSettings"})", R"({"androidMethod":"X","callbackParameters":""})"}) {
        Answer("GameLoader", "AndroidReceive", stray);
    }
    EXPECT_EQ(completions, 0);
    Answer("GameLoader", "AndroidReceive", R"({"androidMethod":"OpenSettings","callbackParameters":""})");
    EXPECT_EQ(completions, 1);

    host.failing = {"OpenSettings"};
    // A refused call completes at once and leaves nothing pending, so the next request is made
    // too: 1 + 2 = 3.
    utils.OpenSettings(count);
    utils.OpenSettings(count);
    EXPECT_EQ(completions, 3);
}

TEST_F(Utilities, UnreadMessagesAreAskedForEvery20SecondsAndAtFocus) {
    const CorvaneZendesk support;
    CorvaneZendesk::Init();
    // A second Init must not start a second timer, which would double the count after the next
    // wait.
    CorvaneZendesk::Init();
    player.Wait(19);
    events.OnAppFocus.Emit(false);
    events.OnAppFocus.Emit(true);
    EXPECT_EQ(host.TakeCalls().size(), 2);
    // Second 20 falls into this wait. The request at focus did not start the period again.
    player.Wait(2);
    EXPECT_EQ(host.TakeCalls().size(), 1);

    // The count carries over from case to case: text that is no number, or too large for an int,
    // leaves the 3 in place.
    for (const auto& [answer, unread] : {std::pair{" 3 ", 3}, {"many", 3}, {"99999999999", 3}, {"-1", -1}}) {
        Answer("CorvaneZendesk", "OnRequestUnreadMessagesCount", answer);
        EXPECT_EQ(CorvaneZendesk::UnreadedCount(), unread) << answer;
    }
    CorvaneZendesk::SetMessagesAsReaded();
    EXPECT_EQ(CorvaneZendesk::UnreadedCount(), 0);
}

} // namespace
