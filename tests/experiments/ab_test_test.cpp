/*
 * Plays starts of the game against a fake host and checks which AB groups result and which
 * features they switch. The host's results answer the GetGroup calls, while prefs outlives every
 * AbTestInfo a test builds, so a later start meets what an earlier one stored. Groups are read
 * through the static ABTest templates, and the feature tests compare the whole set of enabled
 * features, so an unexpected extra fails as surely as a missing one.
 */
#include "experiments/feature_config.h"
#include "support/test_bridges.h"

using namespace AB;
using FeatureExtensions::Enabled;

namespace {

// The fixture already holds one AbTestInfo, so a test can look at the state before any groups were
// requested. It sits in an optional so that a start can replace it.
struct AbTests : testing::Test, TestBridges {
    // A start of the game at which the server reports this group for ab_sequence.
    void Start(const QString& server) {
        host.results["GetGroup('ab_sequence')"] = server;
        // Destroys the previous AbTestInfo before building the next, so nothing but prefs and the
        // static state carries over.
        tests.emplace();
        AbTestInfo::InitAllAbGroups();
    }
    QString Stored(const QString& suffix) { return prefs.GetString("__td_param_ab_sequence" + suffix); }
    static int Group() { return static_cast<int>(ABTest<ab_sequence>::Group()); }

    FeatureConfig features;
    std::optional<AbTestInfo> tests{std::in_place};
};

TEST_F(AbTests, APlayerWithoutAGroupTakesTheServersOrStaysOutside) {
    // Stored group, the server's answer and the resulting number. An empty or unknown answer
    // leaves the player outside as 0, and a stored group that no longer exists counts as none, so
    // the server's is taken at once.
    const std::tuple<const char*, const char*, int> cases[] = {{"", "ab_sequence2_new", 2},
                                                               {"", "", 0},
                                                               {"", "ab_sequence_future", 0},
                                                               {"ab_sequence_gone", "ab_sequence2_new", 2}};
    for (const auto& [stored, server, group] : cases) {
        prefs.SetString("__td_param_ab_sequence_group", stored);
        Start(server);
        EXPECT_EQ(Group(), group) << server;
        EXPECT_EQ(Stored("_group"), group ? server : "ab_sequence_new_out");
        EXPECT_EQ(Stored("_server_inited"), "");
        // The host is told of the outside group exactly when the player ends up there.
        EXPECT_EQ(host.TakeCalls().contains("AbTestController.ApplyGroup('ab_sequence', 'ab_sequence_new_out')"),
                  !group);
    }
}

TEST_F(AbTests, AChangedGroupIsAdoptedAtTheSecondStartThatReportsIt) {
    // Server's answer, group in force and group stored after each start. The second report must
    // directly follow the first: 3 is reported, then 4, then 3 again, and group 1 still holds
    // until the next start repeats 3. An empty answer keeps the group, while an unknown one gives
    // 0 for that start but leaves the stored 3 to return to.
    const std::tuple<const char*, int, const char*> starts[] = {
        {"ab_sequence1_new", 1, "ab_sequence1_new"},   {"ab_sequence3_new", 1, "ab_sequence1_new"},
        {"ab_sequence4_new", 1, "ab_sequence1_new"},   {"ab_sequence3_new", 1, "ab_sequence1_new"},
        {"ab_sequence3_new", 3, "ab_sequence3_new"},   {"", 3, "ab_sequence3_new"},
        {"ab_sequence_future", 0, "ab_sequence3_new"}, {"ab_sequence3_new", 3, "ab_sequence3_new"},
    };
    for (const auto& [server, group, stored] : starts) {
        Start(server);
        EXPECT_EQ(Group(), group) << server;
        EXPECT_EQ(Stored("_group"), stored);
    }
    // A first adoption leaves this flag empty, as the test above shows; by the end of these starts
    // it is set.
    EXPECT_EQ(Stored("_server_inited"), "True");
}

TEST_F(AbTests, AnAaTestIsWaitedForAndSettledThoughItSteersNothing) {
    Start("");
    // The ordinary tests were settled by the start above, so it is this extra one alone that makes
    // the game wait.
    tests.emplace(QStringList(), std::vector{QMetaEnum::fromType<ab_inapps_old>()});
    EXPECT_TRUE(AbTestInfo::NeedToWaitForAbTests());
    QString announced;
    // Connected before the groups are requested, because the update is raised during
    // InitAllAbGroups.
    ABTest<ab_inapps_old>::State().OnUpdate.Connect(&lifetime, [&] { announced = ABTest<ab_inapps_old>::GroupName(); });
    host.results["GetGroup('ab_inapps_old')"] = "ab_inapps_old_off";
    AbTestInfo::InitAllAbGroups();
    EXPECT_EQ(announced, "ab_inapps_old_off");
    EXPECT_FALSE(AbTestInfo::NeedToWaitForAbTests());
}

TEST_F(AbTests, OnlyTestsThatMatterAreAskedForAndWaitedForAndOnlyOnce) {
    EXPECT_TRUE(AbTestInfo::NeedToWaitForAbTests());
    Start("ab_sequence5_new");
    // TakeCalls also empties the record, so the check after the second InitAllAbGroups sees new
    // calls only.
    const QStringList asked = host.TakeCalls().filter("GetGroup");
    EXPECT_EQ(asked.size(), 10);
    EXPECT_TRUE(asked.filter("ab_liveops_univers").isEmpty());
    AbTestInfo::InitAllAbGroups();
    EXPECT_TRUE(host.TakeCalls().isEmpty());

    // A new start over the same prefs knows its group without asking, so there is nothing to wait
    // for.
    tests.emplace();
    EXPECT_FALSE(AbTestInfo::NeedToWaitForAbTests());
    EXPECT_EQ(Group(), 5);

    // A test named in this list is left out: its stored group 5 reads as 0, and no call to the
    // host mentions it.
    tests.emplace(QStringList{"ab_sequence"});
    AbTestInfo::InitAllAbGroups();
    EXPECT_EQ(Group(), 0);
    EXPECT_TRUE(host.TakeCalls().filter("ab_sequence").isEmpty());
}

std::set<Feature> EnabledFeatures() {
    std::set<Feature> enabled;
    const QMetaEnum all = QMetaEnum::fromType<Feature>();
    for (int index = 0; index < all.keyCount(); ++index) {
        if (const Feature feature{all.value(index)}; Enabled(feature)) enabled.insert(feature);
    }
    return enabled;
}

TEST_F(AbTests, FeaturesAsShipped) {
    using enum Feature;
    // No server group is given, so this is the set a player outside ab_sequence gets. A change of
    // the shipped settings has to be repeated in the list below.
    Start("");
    EXPECT_EQ(EnabledFeatures(), std::set({InApps, MyCollection, Multicolor, MulticolorPractice, Zoom, LevelSize20,
                                           DailyChallenge, SeasonalEvent, UniversalEvents}));
}

TEST_F(AbTests, EachGroupSwitchesItsConfigurableFeatures) {
    using enum Feature;
    const QMetaEnum all = QMetaEnum::fromType<Feature>();
    // With every feature configurable, the groups decide rather than the shipped states.
    for (int index = 0; index < all.keyCount(); ++index)
        features.SetState(Feature{all.value(index)}, FeatureState::Configurable);
    const std::set<Feature> outside = EnabledFeatures();
    EXPECT_EQ(outside, std::set({MyCollection, SeasonalEvent, DailyChallenge, MulticolorPractice, UniversalEvents}));

    const auto expectSwitches = [&]<class T>(T group, const std::set<Feature>& expected) {
        ABTest<T>::SetGroup(group);
        std::set<Feature> switched;
        // The symmetric difference catches features switched off as well as on:
        // ab_difficulty_multicolor adds Multicolor and removes MyCollection, and both count as
        // switched. It needs sorted ranges, which std::set provides.
        std::ranges::set_symmetric_difference(outside, EnabledFeatures(), std::inserter(switched, switched.end()));
        EXPECT_EQ(switched, expected) << ABTest<T>::GroupName().toStdString();
        // Back to the zero value, or this group's switches would show up in the next comparison.
        ABTest<T>::SetGroup(T{});
    };
    expectSwitches(ab_difficulty::ab_difficulty_20x20zoom, {Zoom, LevelSize20});
    expectSwitches(ab_difficulty::ab_difficulty_20x20cursor, {Cursor, LevelSize20});
    expectSwitches(ab_difficulty::ab_difficulty_multicolor, {Multicolor, MyCollection});
    expectSwitches(ab_one_level_line::ab_one_level_line2_new_users_on, {OneLevelLine, TutorialLong});
    expectSwitches(ab_one_level_line::ab_one_level_line_new_users_off, {});
    expectSwitches(ab_sequence::ab_sequence_new_off, {AbSequence, TutorialLong});
    expectSwitches(ab_free_hints_old::ab_free_hints0_old, {FreeHints});
    expectSwitches(ab_hearts_mode::ab_hearts_mode3_on, {HeartsMode});
    expectSwitches(ab_hh_return_old::ab_hh_return_old_unlim, {HappyHours});
    expectSwitches(ab_liveops_difficulty_new::ab_liveops_easy_new, {LiveopsDifficulty});
    expectSwitches(ab_liveops_univers_old::ab_liveops_univers_control_old, {UniversalEvents});
    expectSwitches(ab_event_new_users::ab_event_new_users_off, {SeasonalEvent});
    expectSwitches(ab_inapps_old::ab_inapps_old, {InApps});
}

TEST_F(AbTests, AFeatureIsNamedByNumberOrInAnyCaseAndItsFirstEntryWins) {
    const ErrorWatch errors;
    // The first two entries mean the same feature, since 13 is the number of Multicolor. The first
    // one wins, so it stays enabled, and the duplicate is reported.
    features.Load(Json::parse(R"([{"feature": "13", "availability": "AlwaysEnabled"},
                                  {"feature": "multicolor", "availability": "AlwaysDisabled"},
                                  {"feature": "nonsense", "availability": "AlwaysEnabled"}])"));
    EXPECT_EQ(errors.Count("Multiple settings for single feature. - Multicolor"), 1);
    EXPECT_TRUE(Enabled(Feature::Multicolor));
    EXPECT_TRUE(Enabled(Feature::InApps));
    // Zoom is on in the shipped settings but not after loading a list that doesn't name it.
    EXPECT_FALSE(Enabled(Feature::Zoom));
    EXPECT_EQ(errors.Count("Couldn't find the feature."), 1);
}

} // namespace
