/*
 * Checks when the game may ask for a rating: at chosen levels, and not too soon after failures, an
 * earlier question, a crash or a freeze. Each Start makes a new controller over the same stored
 * preferences, which is how the tests play a restart. NeedShowRateUs is more than a query: a yes
 * also stores the time of the question, so calling it twice can give two answers.
 */
#include "engine/frame/clock.h"
#include "native/rate_us_logic_controller.h"
#include "support/test_bridges.h"

using testing::ElementsAre;

namespace {

constexpr char FailuresKey[] = "rate_actual_level_fail_array";

struct RateUs : testing::Test, TestBridges {
    RateUsLogicController Start() { return {provider, config}; }
    void PassDays(double days) { player.SetDate(Time::Now().AddDays(days)); }

    NativeRateUsProviderAndroid provider;
    // Asks at every level, unless something stands in the way.
    RateUsConfig config{{}, 0, 2, 1, 1, 0, 0, 0};
};

TEST_F(RateUs, AsksAtTheListedLevelsAndThenAtIntervalsAcrossRestarts) {
    config.Impressions = {3, 10};
    config.Interval = 20;
    std::vector<int> askedAt;
    for (int level = 1; level <= 70; ++level) {
        auto logic = Start();
        if (logic.NeedShowRateUs()) askedAt.push_back(level);
        // Comes after the question, so level n is asked about with n - 1 successes stored. Past
        // the list the interval counts on from its last entry: 10 + 20 = 30, then 50 and 70.
        logic.RegisterEvent(RateEventType::Success);
    }
    EXPECT_THAT(askedAt, ElementsAre(3, 10, 30, 50, 70));
}

TEST_F(RateUs, FailuresBlockUntilTheyLeaveTheHistory) {
    auto logic = Start();
    logic.RegisterEvent(RateEventType::Failure);
    EXPECT_TRUE(logic.NeedShowRateUs());
    logic.RegisterEvent(RateEventType::Failure);
    // The newest level comes first. The two failures already block while the store still shows
    // zeros; the next success writes them one place along, and the third pushes them out.
    for (const char* stored : {R"({"Array":[0,0,0]})", R"({"Array":[0,2,0]})", R"({"Array":[0,0,2]})"}) {
        EXPECT_EQ(prefs.GetString(FailuresKey), stored);
        EXPECT_FALSE(logic.NeedShowRateUs());
        logic.RegisterEvent(RateEventType::Success);
    }
    EXPECT_TRUE(logic.NeedShowRateUs());
}

TEST_F(RateUs, TheSilenceAfterAQuestionSurvivesARestart) {
    config.DaysAfterRate = 3;
    EXPECT_TRUE(Start().NeedShowRateUs());
    // A time below zero is valid and must be read back as such.
    EXPECT_LT(prefs.GetString("rate_time").toLongLong(), 0);
    EXPECT_FALSE(Start().NeedShowRateUs());
    PassDays(2.9);
    auto logic = Start();
    EXPECT_FALSE(logic.NeedShowRateUs());
    PassDays(0.2);
    EXPECT_TRUE(logic.NeedShowRateUs());
}

TEST_F(RateUs, ACrashOrAFreezeSilencesItForTheRestOfItsDays) {
    for (const auto& [method, days] : {std::pair{"getLastCrashTimeInterval", &config.DaysAfterCrash},
                                       {"getLastAnrTimeInterval", &config.DaysAfterAnr}}) {
        // Two days ago, in seconds. With a limit of 5 days 3 remain, so the answer is no after 2.9
        // days and yes after 3.1.
        host.results[method] = 2 * 86400;
        EXPECT_TRUE(Start().NeedShowRateUs());
        *days = 5;
        auto logic = Start();
        PassDays(2.9);
        EXPECT_FALSE(logic.NeedShowRateUs());
        PassDays(0.2);
        EXPECT_TRUE(logic.NeedShowRateUs());
        // -1 stands for no such event, so the limit, still 5, has nothing to count from.
        host.results[method] = -1;
        EXPECT_TRUE(Start().NeedShowRateUs());
    }
}

TEST_F(RateUs, TheStoredHistoryIsFittedToItsLengthAndWhatCannotBeReadIsAbsent) {
    config.DaysAfterRate = 3;
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"({"Array":[0,1,2,3]})", 1, R"({"Array":[0,1]})"}, {R"({"Array":[1]})", 2, R"({"Array":[1,0,0]})"},
        {R"({"Array":[1,1]})", -5, R"({"Array":[1]})"},      {"{broken", 1, R"({"Array":[0,0]})"},
        {R"({"Array":"x"})", 1, R"({"Array":[0,0]})"},       {"null", 0, R"({"Array":[0]})"},
    };
    for (const auto& [stored, counted, fitted] : cases) {
        prefs.SetString(FailuresKey, stored);
        // Written anew for each case, as the yes of the case before has stored a real time, which
        // would silence this one for 3 days.
        prefs.SetString("rate_time", "yesterday");
        // The history holds this many levels and the current one, so 1 keeps two entries; a
        // negative number counts as 0. It is cut and filled with zeros at its far end.
        config.PrevLevelCounted = counted;
        EXPECT_TRUE(Start().NeedShowRateUs()) << stored;
        EXPECT_EQ(prefs.GetString(FailuresKey), fitted);
    }
}

} // namespace
