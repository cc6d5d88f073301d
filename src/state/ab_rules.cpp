/*
 * Answers questions about the game's rules from the feature switches and the player's A/B groups,
 * working each answer out anew and keeping no state. Where a group matters, its feature must be
 * enabled too; otherwise the default holds whatever the group.
 */
#include "state/ab_rules.h"

#include "experiments/ab_test.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"

namespace {

constexpr int DefaultHearts = 3;

struct HeartsByDifficulty {
    int easy;
    int medium;
    int hard;
    int expert;
};

// Modes 1 and 2 give fewer hearts as the difficulty rises, mode 3 gives more: expert gets 3, 2 and
// 5 in turn. Any other group plays as if the feature were off.
HeartsByDifficulty HeartsOfGroup(AB::ab_hearts_mode group) {
    switch (group) {
        case AB::ab_hearts_mode::ab_hearts_mode1_on:
            return {6, 5, 4, 3};
        case AB::ab_hearts_mode::ab_hearts_mode2_on:
            return {5, 4, 3, 2};
        case AB::ab_hearts_mode::ab_hearts_mode3_on:
            return {3, 3, 4, 5};
        default:
            return {DefaultHearts, DefaultHearts, DefaultHearts, DefaultHearts};
    }
}

} // namespace

bool AbRules::IsTutorWithBasic() {
    return FeatureExtensions::Enabled(Feature::TutorialLong);
}

bool AbRules::IsAbHintsUnlimited() {
    using enum AB::ab_free_hints_new;
    using enum AB::ab_free_hints_old;
    using FeatureExtensions::MatchesOneOfAbGroups;
    // Removed ads and the feature are both required, but a matching group in either the new or the
    // old test is enough.
    return Marketing::Instance().IsAdsRemoved() && FeatureExtensions::Enabled(Feature::FreeHints) &&
           (MatchesOneOfAbGroups({ab_free_hints0_new, ab_free_start_hints_new}) ||
            MatchesOneOfAbGroups({ab_free_hints0_old, ab_free_start_hints_old}));
}

int AbRules::HeartsFor(Difficulty difficulty) {
    if (!FeatureExtensions::Enabled(Feature::HeartsMode)) return DefaultHearts;
    const HeartsByDifficulty hearts = HeartsOfGroup(ABTest<AB::ab_hearts_mode>::Group());
    switch (difficulty) {
        // Basic has no column of its own and shares easy's, so mode 1 gives it 6. Difficulties not
        // listed here get 3 in every group.
        case Difficulty::basic:
        case Difficulty::easy:
            return hearts.easy;
        case Difficulty::medium:
            return hearts.medium;
        case Difficulty::hard:
            return hearts.hard;
        case Difficulty::expert:
            return hearts.expert;
        default:
            return DefaultHearts;
    }
}

QString AbRules::LiveopsDifficultySuffix() {
    using enum AB::ab_liveops_difficulty_new;
    using enum AB::ab_liveops_difficulty_old;
    using FeatureExtensions::MatchesAbGroup;
    if (!FeatureExtensions::Enabled(Feature::LiveopsDifficulty)) return {};
    // Easy is asked first, so a player in an easy group of one test and a hard group of the other
    // gets "_easy".
    if (MatchesAbGroup(ab_liveops_easy_new) || MatchesAbGroup(ab_liveops_easy_old)) return "_easy";
    if (MatchesAbGroup(ab_liveops_hard_new) || MatchesAbGroup(ab_liveops_hard_old)) return "_expert";
    return {};
}
