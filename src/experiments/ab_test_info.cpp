/*
 * Ties each test to the features that it steers and keeps one AbTestState for each test name.
 * TestsThatMatter narrows the index by the build's feature states, and both waiting and
 * initialising go through its result. Test creates a state on first request and hands out the same
 * one afterwards.
 */
#include "experiments/ab_test_info.h"

#include <algorithm>
#include <vector>

#include "experiments/feature.h"

namespace {

struct ActiveTest {
    QMetaEnum groups;
    std::vector<Feature> features;
};

template <typename T>
ActiveTest Steers(std::vector<Feature> features) {
    return {QMetaEnum::fromType<T>(), std::move(features)};
}

// A feature may stand under two tests, as FreeHints does. For a test with several features, one
// configurable feature is enough to make it matter.
std::vector<ActiveTest> AbTestIndex() {
    using namespace AB;
    using enum Feature;
    return {
        Steers<ab_difficulty>({LevelSize20, Cursor, Zoom, Multicolor, MyCollection}),
        Steers<ab_one_level_line>({OneLevelLine}),
        Steers<ab_free_hints_new>({FreeHints}),
        Steers<ab_free_hints_old>({FreeHints}),
        Steers<ab_hearts_mode>({HeartsMode}),
        Steers<ab_hh_session_old>({HappyHours}),
        Steers<ab_hh_return_old>({HappyHours}),
        Steers<ab_liveops_difficulty_new>({LiveopsDifficulty}),
        Steers<ab_liveops_difficulty_old>({LiveopsDifficulty}),
        Steers<ab_liveops_univers_new>({UniversalEvents}),
        Steers<ab_liveops_univers_old>({UniversalEvents}),
        Steers<ab_sequence>({AbSequence}),
    };
}

} // namespace

QStringList AbTestInfo::ActiveAbTests() {
    QStringList names;
    for (const ActiveTest& test : AbTestIndex()) names.append(test.groups.enumName());
    return names;
}

bool AbTestInfo::NeedToWaitForAbTests() {
    // IsCached looks at the store, so a group given by SetGroup, which is not stored, does not end
    // the wait.
    return std::ranges::any_of(TestsThatMatter(), [](QMetaEnum groups) { return !Test(groups).IsCached(); });
}

void AbTestInfo::InitAllAbGroups() {
    for (const QMetaEnum groups : TestsThatMatter()) Test(groups).InitAbGroup();
}

// A test whose features are all fixed in this build is neither initialised nor waited for.
std::vector<QMetaEnum> AbTestInfo::TestsThatMatter() {
    std::vector<QMetaEnum> tests;
    for (const auto& [groups, features] : AbTestIndex()) {
        if (std::ranges::any_of(features, FeatureExtensions::Configurable)) tests.push_back(groups);
    }
    // These tests have no features, so the filter above could not let them in.
    std::ranges::copy(Instance()._aaTests, std::back_inserter(tests));
    return tests;
}

AbTestState& AbTestInfo::Test(QMetaEnum groups) {
    AbTestInfo& self = Instance();
    const QString name = groups.enumName();
    // An existing entry is left untouched, with its group for this run and its listeners. Map
    // nodes do not move, so references handed out earlier stay valid when tests are added.
    return self._tests.try_emplace(name, groups, self._store, self._disabledTests.contains(name)).first->second;
}
