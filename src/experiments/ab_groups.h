/*
 * Lists the groups of the A/B tests as Qt enumerations whose names can be read at run time.
 * AbTestState turns these names into values and back, and the feature rules compare the values.
 * The names are what is stored, so groups may be added or reordered after the first one, but a
 * renamed group is no longer recognised on a device that has it stored.
 */
#pragma once

#include <QObject>

// The A/B tests. An enumeration's name is the test's name and its values' names are the groups, exactly as they are
// stored and exchanged with the device. The first value is the group of a player outside the test.
namespace AB {
// Q_ENUM_NS works only in a namespace that has this macro.
Q_NAMESPACE

enum class ab_difficulty {
    // The group outside the test must keep the value 0, which AbTestState falls back to when it
    // knows no group.
    ab_difficulty_out,
    ab_difficulty_20x20cursor,
    ab_difficulty_20x20zoom,
    ab_difficulty_multicolor,
    ab_difficulty_20x20none,
    ab_difficulty_control
};
// Registers the names with Qt's meta-object system. Without it QMetaEnum::fromType, and so ABTest,
// does not compile for the enumeration.
Q_ENUM_NS(ab_difficulty)

enum class ab_one_level_line {
    ab_one_level_line_new_users_out,
    ab_one_level_line_new_users_on,
    ab_one_level_line2_new_users_on,
    ab_one_level_line_new_users_off
};
Q_ENUM_NS(ab_one_level_line)

enum class ab_sequence {
    ab_sequence_new_out,
    ab_sequence1_new,
    ab_sequence2_new,
    ab_sequence3_new,
    ab_sequence4_new,
    ab_sequence5_new,
    ab_sequence6_new,
    ab_sequence7_new,
    ab_sequence8_new,
    ab_sequence_new_off
};
Q_ENUM_NS(ab_sequence)

enum class ab_free_hints_new {
    ab_free_hints_out_new,
    ab_free_hints1_new,
    ab_free_hints0_new,
    ab_free_start_hints_new,
    ab_free_hints_control_new
};
Q_ENUM_NS(ab_free_hints_new)

enum class ab_free_hints_old {
    // GroupsEnable opens this enumeration and its _new twin with `using enum` in one scope, so
    // their values need different names.
    ab_free_hints_out_old,
    ab_free_hints1_old,
    ab_free_hints0_old,
    ab_free_start_hints_old,
    ab_free_hints_control_old
};
Q_ENUM_NS(ab_free_hints_old)

enum class ab_hearts_mode {
    ab_hearts_mode_out,
    ab_hearts_mode1_on,
    ab_hearts_mode2_on,
    ab_hearts_mode3_on,
    ab_hearts_mode_off
};
Q_ENUM_NS(ab_hearts_mode)

enum class ab_hh_session_old {
    ab_hh_session_old_out,
    ab_hh_session_old_unlim,
    ab_hh_session_old_bonus,
    ab_hh_session_old_off
};
Q_ENUM_NS(ab_hh_session_old)

enum class ab_hh_return_old {
    ab_hh_return_old_out,
    ab_hh_return_old_unlim,
    ab_hh_return_old_bonus,
    ab_hh_return_old_control
};
Q_ENUM_NS(ab_hh_return_old)

enum class ab_liveops_difficulty_new {
    // Both medium groups, this one included, leave Feature::LiveopsDifficulty off; hard and easy
    // turn it on.
    ab_liveops_medium_new_out,
    ab_liveops_hard_new,
    ab_liveops_easy_new,
    ab_liveops_medium_new
};
Q_ENUM_NS(ab_liveops_difficulty_new)

enum class ab_liveops_difficulty_old {
    ab_liveops_medium_old_out,
    ab_liveops_hard_old,
    ab_liveops_easy_old,
    ab_liveops_medium_old
};
Q_ENUM_NS(ab_liveops_difficulty_old)

enum class ab_liveops_univers_new {
    ab_liveops_univers_out_new,
    ab_liveops_univers2d_new,
    ab_liveops_univers4d_new,
    ab_liveops_univers2d2_new,
    ab_liveops_univers_control_new
};
Q_ENUM_NS(ab_liveops_univers_new)

enum class ab_liveops_univers_old {
    ab_liveops_univers_out_old,
    ab_liveops_univers2d_old,
    ab_liveops_univers4d_old,
    ab_liveops_univers2d2_old,
    ab_liveops_univers_control_old
};
Q_ENUM_NS(ab_liveops_univers_old)

enum class ab_event_new_users { ab_event_new_users_out, ab_event_new_users_on, ab_event_new_users_off };
Q_ENUM_NS(ab_event_new_users)

enum class ab_event_old_users { ab_event_old_users_out, ab_event_old_users_on, ab_event_old_users_off };
Q_ENUM_NS(ab_event_old_users)

enum class ab_inapps_new { ab_inapps_new_out, ab_inapps_new, ab_inapps_new_off };
// A value here has the same name as its enumeration, so it is written in full, as
// ab_inapps_new::ab_inapps_new.
Q_ENUM_NS(ab_inapps_new)

enum class ab_inapps_old { ab_inapps_old_out, ab_inapps_old, ab_inapps_old_off };
Q_ENUM_NS(ab_inapps_old)

} // namespace AB
