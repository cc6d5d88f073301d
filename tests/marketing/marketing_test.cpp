/*
 * Drives the marketing hub inside a started app, with a recording device in place of the native
 * side. Tests call the hub, send messages as the native side would, or emit the states of an
 * advertisement by hand. They then compare what the device recorded with what the callbacks left
 * in heard, where the order of entries is the order of the calls. Each test gets a fixture, and so
 * a profile, device and app, of its own.
 */
#include "marketing/marketing.h"

#include "app/app.h"
#include "engine/io/native_port.h"
#include "marketing/corv_utils_listener.h"
#include "playtest/player.h"
#include "support/profile.h"
#include "support/test_bridges.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A device that agrees to everything, answers remote values from a table, and never ends an advertisement by itself.
struct ObligingDevice : NativeHost {
    NativeValue Call(const NativeCall& call) override {
        // std::get throws if the argument is not text, so a call of another shape shows up here
        // and is not recorded wrongly.
        const auto text = [&](size_t index) { return std::get<QString>(call.arguments.at(index)); };
        methods.append(call.method);
        if (call.method == "AnalyticsSendEvent") {
            events.append(text(0));
            // Holds the parameters of the latest event only.
            lastParameters = *ParseJson(text(1));
        }
        // A name that a test has not put in the table is answered with an empty text.
        if (call.method == "ConfigGetParam") return remote.value(ParseJson(text(0))->at("param").get<QString>());
        if (call.method == "ConfigGetJson") return QString();
        if (call.method == "SetAppScreen") screens.append(text(0));
        return true;
    }

    QMap<QString, QString> remote;
    QStringList methods;
    QStringList events;
    QStringList screens;
    Json lastParameters;
};

struct MarketingTest : testing::Test {
    // The app starts under its own host and the device takes over afterwards, so calls made during
    // the start are missing from the recorded lists.
    MarketingTest() {
        player.Wait(0.1);
        NativePort::Instance().SetHost(&device);
    }

    // Leaves the app and comes back so much later; answers the events that this sent.
    QStringList ComeBackAfter(TimeSpan away) {
        hub.OnAppActive(false);
        player.SetDate(Time::Now() + away);
        // Cleared after leaving, so that events sent by going away do not count as events of the
        // return.
        device.events.clear();
        hub.OnAppActive(true);
        return device.events;
    }

    // The action holds a pointer to the fixture and must not be called after the test has ended.
    Marketing::Action Note(const QString& what) {
        return [this, what] { heard.append(what); };
    }

    // The order matters: the profile is there before the app starts, and since members are
    // destroyed in reverse, the app is gone before the device that the native port was given.
    Profile profile;
    ObligingDevice device;
    // At noon, the short waits in these tests cannot carry the date into another day.
    App app{{.engine = {.now = DateTime(2026, 12, 26, 12)}}};
    Player player;
    Marketing& hub = Marketing::Instance();
    QStringList heard;
    QObject owner;
};

TEST_F(MarketingTest, TheLifecycleListenerPassesStatesOnAndReportsTheNotificationRequest) {
    CorvUtilsListener listener;
    listener.AppStateChanged.Connect(&owner, [&](CorvAppState state) { heard << Format("app {0}", state); });
    listener.SessionStateChanged.Connect(&owner, [&](CorvSessionState state) { heard << ToString(state); });
    const auto answer = [](const char* method, const char* text) {
        NativePort::Instance().SendMessage("[CorvUtilsListener]", method, text);
    };
    answer("CLApplicationStateChanged", R"({"state":"foreground"})");
    answer("CLSessionStateChanged", R"({"state":"merged"})");
    // Four outcomes lead to only three events, so one of them is passed over.
    for (const char* outcome : {"showed", "ignored", "declined", "allowed"}) answer("CLNotificationRequest", outcome);
    player.Wait(0.1);
    // The app state is printed as its number, the session state by its name.
    EXPECT_THAT(heard, ElementsAre("app 1", "merged"));
    EXPECT_THAT(device.events, ElementsAre("push_system_show", "push_system_cancel", "push_system_allow"));
}

TEST_F(MarketingTest, BuildersFillRenameSuppressAndChainEvents) {
    // The builder puts the given text in place of the event's name, and queues a second event to
    // follow it.
    hub.SetEventBuilder("opt_on", [&](EventParameters& parameters, const EventContext& context) {
        parameters[EventCatalogue::EvKeyChangeToken] = *context.text;
        hub.AddExtraEvent("5Solved");
    });
    hub.SetEventBuilder("5Solved", [](EventParameters& parameters, const EventContext& context) {
        parameters["step"] = QString::number(context.number.value_or(-1));
    });

    // An empty name holds the event back, and the 5Solved that the builder queued does not go out
    // yet either.
    hub.FireAutoEvent("opt_on", {.text = ""});
    EXPECT_THAT(device.events, IsEmpty());
    hub.FireAutoEvent("opt_on", {.number = 7, .text = "renamed"});
    // Two 5Solved follow, one queued by each call: the first was still waiting from the suppressed
    // event.
    EXPECT_THAT(device.events, ElementsAre("renamed", "5Solved", "5Solved"));
    // These belong to the last 5Solved. Its step is the 7 passed with opt_on, so the context
    // reaches chained events too, and nbo is added to what the builder set.
    EXPECT_EQ(device.lastParameters, Json({{"step", "7"}, {"nbo", PurchaseStatusText()}}));
}

TEST_F(MarketingTest, UnknownEventsAreRefusedAndTheOffSwitchSparesOnlyCustomOnes) {
    ErrorWatch log;
    hub.FireAutoEvent("no_such_event");
    EXPECT_EQ(log.Count("Redundant EVENT"), 1);
    // A builder for an unknown name throws, while firing such an event only logs an error.
    EXPECT_THROW(hub.SetEventBuilder("no_such_event", {}), std::invalid_argument);

    hub.SetDisableAllActivity(true);
    hub.FireAutoEvent("opt_terms");
    hub.FireCustomEvent("custom");
    // The switch covers more than events: the stamp stays 0 and the rewarded video is refused.
    hub.SetSpentTimeStamp(5);
    EXPECT_THAT(device.events, ElementsAre("custom"));
    EXPECT_EQ(hub.SpentTimeStamp(), 0);
    EXPECT_FALSE(hub.TryShowRewarded("bank", {}));
}

TEST_F(MarketingTest, StampsMeasureGameTime) {
    // Without a stamp the second argument is the answer.
    EXPECT_EQ(hub.TimespanFromEvent("stamp", 2), 2);
    hub.PasteTimestampForEvent("stamp");
    player.Wait(2.7);
    EXPECT_NEAR(hub.TimespanFromEvent("stamp", 0), 2.7, 0.02);
    // The text for statistics is rounded and not cut off: 2.7 becomes 3.
    EXPECT_EQ(hub.TimespanFromEventForStat("stamp"), "3");
    // With true the existing stamp is replaced and the time starts again from 0.
    hub.PasteTimestampForEvent("stamp", true);
    EXPECT_EQ(hub.TimespanFromEventForStat("stamp"), "0");
}

TEST_F(MarketingTest, TheDayStreakEarnsItsEvents) {
    EXPECT_THAT(ComeBackAfter({}), ElementsAre("day1session"));
    // The same day keeps the streak, the next day adds one, and a gap of two days starts again at
    // 1. The fifth day in a row, after 4, sends its event and sets the streak to 0, so the day
    // after counts 1. Reaching 2 a second time sends nothing. The last visit has the clock set
    // back by a day and still leaves a streak of 1.
    const struct {
        int daysAway;
        int streak;
        QString event = {};
    } visits[] = {{0, 1}, {1, 2, "day2session"},       {2, 1}, {1, 2}, {1, 3},
                  {1, 4}, {1, 0, "5days1sessionEach"}, {1, 1}, {-1, 1}};
    for (const auto& visit : visits) {
        EXPECT_EQ(ComeBackAfter(TimeSpan::FromDays(visit.daysAway)).join(','), visit.event);
        EXPECT_EQ(hub.data.GetValue("daysinarow"), visit.streak);
        EXPECT_EQ(hub.DaysFromLastSession(), visit.daysAway);
    }
}

TEST_F(MarketingTest, ADamagedSessionDateDoesNotMakeANewPlayer) {
    hub.OnFirstSession.Connect(&owner, Note("first"));
    ComeBackAfter({});
    // A date that cannot be read must not pass for a missing one, or the first session would be
    // announced twice.
    hub.data.SetText("lastsessionstart", "yesterday-ish");
    ComeBackAfter({});
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(MarketingTest, OnlyALongAbsenceGoesBackToTheStartAndDropsWhatFollowsAnInterstitial) {
    hub.OnBackToStartScreen.Connect(&owner, Note("back"));
    hub.OnDelayedFocus.Connect(&owner, Note("delayed"));
    // An interstitial is refused with fewer than two finished levels.
    hub.data.SetValue(Marketing::EvLevelFinished, 2);
    ASSERT_TRUE(hub.TryShowInterstitial(&owner, "game_win", Note("finish")));
    // One second short of the limit; at exactly 3000 seconds the return counts as long.
    ComeBackAfter(TimeSpan::FromSeconds(2999));
    EXPECT_THAT(heard, IsEmpty());
    ComeBackAfter(TimeSpan::FromSeconds(3000));
    // The return has already dropped the interstitial's own action, so closing it adds no
    // "finish", yet the advertisement is over.
    AdsManagerPelmo::Ads()->InterstitialStateChanged.Emit(AdState::closed);
    EXPECT_THAT(heard, ElementsAre("back", "delayed"));
    EXPECT_FALSE(hub.IsAdsPlaying());
}

TEST_F(MarketingTest, ScreensAreReportedByTheirAnalyticsNames) {
    // Game is replaced after a single frame and never reported; only the screen that stays is
    // sent, in lower case and without its space.
    hub.SetActiveScreen("Game");
    player.Frame();
    hub.SetActiveScreen("Simple Rate");
    player.Wait(0.2);
    EXPECT_THAT(device.screens, ElementsAre("simplerate"));

    hub.SetScreenFrom("Main Menu");
    // The forced name wins over the ordinary one until it is emptied. Then Main Menu shows through
    // again, under its analytics name.
    hub.SetScreenFromForced("wakeup");
    EXPECT_EQ(Marketing::GetScreenFrom(), "wakeup");
    hub.SetScreenFromForced({});
    EXPECT_EQ(Marketing::GetScreenFrom(), "startscreen");
}

TEST_F(MarketingTest, TheCollectionTooltipNeedsNewsAndShowsThreeTimes) {
    hub.StartScreenVisits = 2;
    hub.SetNewLevelsInCollection(9);
    // The answer -1 means no tooltip: 9 new levels are too few and 10 are enough.
    EXPECT_EQ(hub.ShouldShowTooltipMc(), -1);
    hub.SetNewLevelsInCollection(10);
    // Asking uses up one of the three showings, so the fourth call gets -1 although nothing else
    // has changed.
    for (const float expected : {3.f, 3.f, 3.f, -1.f}) EXPECT_EQ(hub.ShouldShowTooltipMc(), expected);
    hub.SetMcVisited(true);
    EXPECT_EQ(hub.NewLevelsInCollection(), 0);
}

TEST_F(MarketingTest, EveryRewardedVideoEndsOnceAndOnlyAWatchedOnePays) {
    using enum AdState;
    hub.OnAdBlocksScreen.Connect(&owner, [&](bool blocked) { heard.append(blocked ? "block" : "unblock"); });
    hub.OnRewardedSuccess.Connect(&owner, Note("signal"));
    // Payment needs completed and then closed: a click does not count as watching, and an expired
    // video pays nothing even after completed. The second closed in the first case must not pay
    // again. The screen is unblocked before either callback runs.
    const std::pair<std::vector<AdState>, QString> cases[] = {
        {{completed, closed, closed}, "block unblock paid signal"},
        {{clicked, closed}, "block unblock unpaid"},
        {{failed, closed}, "block unblock unpaid"},
        {{completed, expired}, "block unblock unpaid"},
    };
    for (const auto& [states, expected] : cases) {
        heard.clear();
        // The last action is the one for a video that was not watched to its end.
        ASSERT_TRUE(hub.TryShowRewarded("bank", Note("paid"), false, Note("unpaid")));
        for (const AdState state : states) AdsManagerPelmo::Ads()->RewardedStateChanged.Emit(state);
        EXPECT_EQ(heard.join(' '), expected);
        EXPECT_FALSE(hub.IsAdsPlaying());
    }
}

TEST_F(MarketingTest, InterstitialsWaitForTwoLevelsAndAlwaysEnd) {
    const auto show = [&] { return hub.TryShowInterstitial(&owner, "game_win", Note("finish")); };
    auto& states = AdsManagerPelmo::Ads()->InterstitialStateChanged;
    hub.data.SetValue(Marketing::EvLevelFinished, 1);
    EXPECT_FALSE(show());
    hub.data.SetValue(Marketing::EvLevelFinished, 2);
    // The skip uses up one request. The next one is shown with the same two levels.
    hub.SkipNextInter();
    EXPECT_FALSE(show());

    ASSERT_TRUE(show());
    // A failed advertisement must run the action as well, or the game would wait for it in vain.
    states.Emit(AdState::failed);
    EXPECT_EQ(heard.size(), 1);

    ASSERT_TRUE(show());
    // No state arrives here at all, so the hub gives up by itself after 30 seconds: still playing
    // at 29.9, over at 30.1.
    player.Wait(29.9);
    EXPECT_TRUE(hub.IsAdsPlaying());
    player.Wait(0.2);
    EXPECT_FALSE(hub.IsAdsPlaying());
    // A closed that comes after the time limit must not run the action again, so two shown
    // interstitials leave two notes.
    states.Emit(AdState::closed);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(MarketingTest, RemovingAdsLeavesOnlyForcedVideos) {
    hub.data.SetValue(Marketing::EvLevelFinished, 2);
    hub.SetIsAdsRemoved(true);
    EXPECT_THAT(device.methods, ElementsAre("DisableInterstitial", "DisableBanner", "SetAdsStatus"));
    EXPECT_FALSE(hub.TryShowInterstitial(&owner, "game_win", {}));
    EXPECT_FALSE(Marketing::IsRewardedReady("bank"));
    EXPECT_FALSE(hub.TryShowRewarded("bank", {}));
    // The third argument forces the video through, though the same placement was refused just
    // before.
    EXPECT_TRUE(hub.TryShowRewarded("bank", {}, true));
}

TEST_F(MarketingTest, TheFirstRateDialogWaitsForAGoodRun) {
    // Without this value the decision lies with the rate module, as in the next test.
    device.remote["rate_module_logic"] = "0";
    hub.data.SetValue(Marketing::EvLevelFinished, 1);
    // The list holds the current count first, then older ones, and each request puts a new 0 in
    // front. Two episodes on an empty list make "2", then "0,2". A 2 among the recent counts stops
    // the dialog and a 1 does not, while the 9 in fifth place is too old to matter.
    const struct {
        QString before;
        int episodes;
        bool shown;
        QString after;
    } cases[] = {{"", 0, true, "0,"},
                 {"", 2, false, "0,2"},
                 {"0,1,1,1,9", 0, true, "0,0,1,1,1,9"},
                 {"0,2,1,1", 0, false, "0,0,2,1,1"}};
    for (const auto& [before, episodes, shown, after] : cases) {
        hub.data.SetValue("rate_extented_conditions", 1);
        hub.data.SetText("past_oul_counters", before);
        for (int i = 0; i < episodes; ++i) hub.AddOulEventToCounter();
        EXPECT_EQ(hub.TryToShowRateDialog({}), shown) << before.toStdString();
        EXPECT_EQ(hub.data.GetText("past_oul_counters"), after);
        // The flag stays 1 while the dialog is held back and is cleared once it is shown, so each
        // round sets it anew.
        EXPECT_EQ(hub.data.GetValue("rate_extented_conditions"), !shown);
    }
}

// No remote value is set here, so a good run counts for nothing and only the module's flag opens
// the dialog, once.
TEST_F(MarketingTest, TheRateModuleDecidesAloneAndItsYesIsUsedUp) {
    EXPECT_FALSE(hub.TryToShowRateDialog({}));
    hub.SetRateModuleWantsDialog(true);
    EXPECT_TRUE(hub.TryToShowRateDialog({}));
    EXPECT_FALSE(hub.TryToShowRateDialog({}));
}

} // namespace
