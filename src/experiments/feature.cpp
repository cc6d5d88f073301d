/*
 * Answers whether a feature is on. Enabled takes the state from FeatureConfig: a fixed state
 * settles the matter, and only a configurable feature goes on to GroupsEnable, which reads the
 * player's groups. Some rules there call Enabled for other features, so a fixed state of those
 * carries over. Such references must not form a circle, or the calls would never end.
 */
#include "experiments/feature.h"

#include "experiments/feature_config.h"

namespace FeatureExtensions {
namespace {

// What the player's groups make of a configurable feature.
bool GroupsEnable(Feature feature) {
    using namespace AB;
    using enum ab_difficulty;
    using enum ab_one_level_line;
    using enum ab_free_hints_new;
    using enum ab_free_hints_old;
    using enum ab_hearts_mode;
    using enum ab_hh_session_old;
    using enum ab_hh_return_old;
    using enum ab_liveops_difficulty_new;
    using enum ab_liveops_difficulty_old;

    switch (feature) {
        case Feature::MyCollection:
            // While the other two features are configurable, this holds for the outside group and
            // the three 20x20 groups, but not for multicolor or control. With LevelSize20 fixed on
            // and Multicolor off, control has it too.
            return MatchesAbGroup(ab_difficulty_out) ||
                   (Enabled(Feature::LevelSize20) && !Enabled(Feature::Multicolor));
        case Feature::OneLevelLine:
            return MatchesOneOfAbGroups({ab_one_level_line_new_users_on, ab_one_level_line2_new_users_on});
        case Feature::AbSequence:
            return !MatchesAbGroup(ab_sequence::ab_sequence_new_out);
        case Feature::TutorialLong:
            return Enabled(Feature::OneLevelLine) || Enabled(Feature::AbSequence);
        case Feature::Cursor:
            return MatchesAbGroup(ab_difficulty_20x20cursor);
        case Feature::SeasonalEvent:
            // Only the off groups lose the events; a player outside both tests has them.
            return !MatchesAbGroup(ab_event_new_users::ab_event_new_users_off) &&
                   !MatchesAbGroup(ab_event_old_users::ab_event_old_users_off);
        case Feature::Zoom:
            return MatchesAbGroup(ab_difficulty_20x20zoom);
        case Feature::LevelSize20:
            // The 20x20 groups share the level size, and two of them add a feature:
            // ab_difficulty_20x20zoom turns on LevelSize20 and Zoom, but not Cursor.
            return MatchesOneOfAbGroups({ab_difficulty_20x20cursor, ab_difficulty_20x20zoom, ab_difficulty_20x20none});
        case Feature::Multicolor:
            return MatchesAbGroup(ab_difficulty_multicolor);
        case Feature::UniversalEvents:
            // Being outside the tests counts as on here, unlike for FreeHints below, where a
            // player needs one of the listed groups.
            return !MatchesAbGroup(ab_liveops_univers_new::ab_liveops_univers_control_new) &&
                   !MatchesAbGroup(ab_liveops_univers_old::ab_liveops_univers_control_old);
        case Feature::FreeHints:
            // Each list must hold values of one enumeration, because the template deduces a single
            // type from it; hence two calls.
            return MatchesOneOfAbGroups({ab_free_hints1_new, ab_free_hints0_new, ab_free_start_hints_new}) ||
                   MatchesOneOfAbGroups({ab_free_hints1_old, ab_free_hints0_old, ab_free_start_hints_old});
        case Feature::LiveopsDifficulty:
            return MatchesOneOfAbGroups({ab_liveops_easy_new, ab_liveops_hard_new}) ||
                   MatchesOneOfAbGroups({ab_liveops_easy_old, ab_liveops_hard_old});
        case Feature::HeartsMode:
            return MatchesOneOfAbGroups({ab_hearts_mode1_on, ab_hearts_mode2_on, ab_hearts_mode3_on});
        case Feature::InApps:
            return MatchesAbGroup(ab_inapps_new::ab_inapps_new) || MatchesAbGroup(ab_inapps_old::ab_inapps_old);
        case Feature::HappyHours:
            return MatchesOneOfAbGroups({ab_hh_session_old_bonus, ab_hh_session_old_unlim}) ||
                   MatchesOneOfAbGroups({ab_hh_return_old_bonus, ab_hh_return_old_unlim});
        // No group decides about these two, so they are on when configurable.
        case Feature::DailyChallenge:
        case Feature::MulticolorPractice:
            break;
    }
    return true;
}

} // namespace

bool Enabled(Feature feature) {
    const FeatureState state = State(feature);
    return state == FeatureState::Configurable ? GroupsEnable(feature) : state == FeatureState::AlwaysEnabled;
}

FeatureState State(Feature feature) {
    return FeatureConfig::Instance().GetState(feature);
}

bool Configurable(Feature feature) {
    return State(feature) == FeatureState::Configurable;
}

} // namespace FeatureExtensions
