/*
 * Checks how a day gets its puzzle. Recent completion counts select a benchmark, the benchmark's
 * weights are used to draw a difficulty, and the date together with that difficulty leads to a
 * level. Remote settings can replace the weights, and they are stored in Prefs so that later runs
 * keep them. Tests that read the session's configuration start a Playtest first, because that is
 * when remote values are taken in.
 */
#include "daily_challenge/model/dc_level_provider.h"
#include "daily_challenge/model/dc_session.h"
#include "store/prefs.h"
#include "support/daily_calendar.h"
#include "support/test_engine.h"

using namespace Corvane::DailyChallenge;

namespace {

DCBenchmarkProvider MakeProvider() {
    // Built anew on each call, so it uses the benchmarks that the session holds at that moment.
    return DCBenchmarkProvider(DCSession::Instance().Config().benchmarks);
}

TEST(DailyBenchmark, RecentCompletionsChooseTheBenchmark) {
    const Profile profile;
    Playtest game;
    ReachStartScreen(game);
    // With a single benchmark configured, that one is returned whatever the counts would otherwise
    // select.
    DCBenchmarkProvider incomplete({.benchmarks = {{"dc_easy", {1}}}});
    EXPECT_EQ(incomplete.GetBenchmark(std::vector{0, 0, 5}).Name, "dc_easy");

    // Two completions in all are too few to judge by, while three already select dc_medium. The
    // pairs {5, 3} and {5, 4} lie on either side of the border between dc_easy and dc_medium.
    const std::pair<std::vector<int>, QString> cases[] = {
        {{}, "dc_unknown"},  {{1, 1}, "dc_unknown"},     {{0, 3}, "dc_medium"},           {{2, 5, 1}, "dc_medium"},
        {{5, 3}, "dc_easy"}, {{10, 9, 8, 7}, "dc_hard"}, {{0, 0, 0, 0, 0, 4}, "dc_hard"}, {{5, 4}, "dc_medium"}};
    for (const auto& [counts, name] : cases) EXPECT_EQ(MakeProvider().GetBenchmark(counts).Name, name);
}

TEST(DailyBenchmark, RemoteWeightsAreKeptUnlessNothingCanBeDrawnFromThem) {
    const Profile profile;
    // Each call is a complete run of the app on the same profile, so the second one starts with
    // what the first one stored.
    const auto storedAfter = [&](const char* remote) {
        profile.WriteConfig({{"remote", Json::parse(remote)}});
        Playtest game;
        ReachStartScreen(game);
        MakeProvider().GetBenchmark({});
        const Prefs& prefs = Prefs::Instance();
        return QStringList{prefs.GetString("DAILY_CHALLENGE_BENCHMARKS"),
                           prefs.GetString("DAILY_CHALLENGE_UNKNOWN_BENCHMARK"),
                           prefs.GetString("DAILY_CHALLENGE_BENCHMARK_TRESHOLD")};
    };
    const QStringList stored = storedAfter(R"({"dc_easy": [7, 2, 1], "dc_unknown": [0, 1], "dc_benchmark": 0.3})");
    EXPECT_TRUE(
        stored[0].startsWith(R"([{"_difficultyProbabilities":[7.0,2.0,1.0],"_name":"dc_easy","Name":"dc_easy"},)"));
    EXPECT_EQ(stored[1], R"({"_difficultyProbabilities":[0.0,1.0],"_name":"dc_unknown","Name":"dc_unknown"})");
    EXPECT_EQ(stored[2], "0.3");
    // An empty list, a text, a lone negative weight and a list of zeros all offer nothing to draw.
    // Each is turned down and the earlier values stay, as does the threshold, which is not sent
    // this time.
    EXPECT_EQ(storedAfter(R"({"dc_easy": [], "dc_medium": "junk", "dc_hard": [-1], "dc_unknown": [0, 0, 0]})"), stored);
}

TEST(DailyBenchmark, DrawsFollowTheWeightsAndNeverAWeightOfZero) {
    const TestEngine engine;
    // The negative weight counts as zero, so the total is 4 and only the indices 1 and 3 can come
    // up, in the ratio 1 to 3.
    const DCBenchmark benchmark{"dc_easy", {0, 1, 0, 3, -2, 0}};
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[benchmark.GetDifficulty()];
    // Has to come before the lookups below, because operator[] would add missing keys and change
    // the size.
    EXPECT_EQ(drawn.size(), 2U);
    // The standard deviation is about 27 draws, so a margin of 120 leaves more than four of them
    // and chance failures are rare.
    EXPECT_NEAR(drawn[1], 1000, 120);
    EXPECT_NEAR(drawn[3], 3000, 120);
}

TEST(DailyLevels, ADayNeedsBothItsRecordAndItsTextureAndRunningNumbersWrap) {
    using namespace DCLevelProvider;
    const Profile profile;
    Playtest game;
    ReachStartScreen(game);

    EXPECT_EQ(DateHash({2021, 3, 7}, 0, ResourceType::Texture), "PMG/2/2021/3/1/2/7");
    EXPECT_EQ(GetLevel({2026, 12, 26}, 1)->size, QSize(10, 10));
    EXPECT_EQ(GetLevel({2026, 12, 26}, 2)->size, QSize(15, 15));
    // The name of this day's large record has the hash of another day's texture.
    EXPECT_FALSE(CheckLevelExistence({2026, 10, 4}, 2));
    // Difficulty 2 lacks content on this day, so the search settles on 1.
    EXPECT_EQ(FindDifficultyWithContent({2026, 10, 4}, 2), 1);

    // The count runs from 1 April 2019 up to and including 31 December 2040, so the last valid
    // number is days - 1.
    const int days = (DateTime(2041, 1, 1) - DateTime(2019, 4, 1)).Days();
    EXPECT_EQ(GetDateByNum(days - 1), DateTime(2040, 12, 31));
    // Wraps round to number 50: 30 days lead from 1 April to 1 May, and 20 more to 21 May.
    EXPECT_EQ(GetDateByNum(days + 50), DateTime(2019, 5, 21));
    // Negative numbers do not wrap backwards; they give the first day.
    EXPECT_EQ(GetDateByNum(-1), DateTime(2019, 4, 1));
    EXPECT_NE(GetLevelByNum(INT_MAX, 0), nullptr);
}

} // namespace
