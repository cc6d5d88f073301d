/*
 * A compile-time table that ties sound codes to a clip name and a haptic pattern. Each row carries
 * its own code, so a lookup can match on that instead of on position. Playing code and vibrating
 * code can thus read the same row, and a new sound needs both an enumerator and a row here.
 */
#pragma once

// The game's sounds, each with the haptic pattern that goes with it.

enum class SoundCode {
    // Has no row in SoundTable, so a search for it finds nothing.
    NONE,
    ButtonClick,
    Mistake,
    SetDot,
    SetCross,
    SetHint,
    WinScreen,
    NoLivesScreen,
    RowSolved,
    DotsFilled,
    LongTap,
    RestoreHeart,
    DigitSolved,
    CtrlChanged,
    CtrlChanged_NoVibro,
    GetTrophy,
    CoinsAchieve,
};

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

struct SoundItem {
    SoundCode code;
    const char* clip; // its name in tools/sound_maker/sounds.txt
    HapticPattern vibrate;
};

// Rows stand in enum order but start after NONE, so a row's index is its code less one: Mistake is
// 2 and sits at index 1.
inline constexpr SoundItem SoundTable[] = {
    {SoundCode::ButtonClick, "button_click", HapticPattern::None},
    {SoundCode::Mistake, "mistake", HapticPattern::Failure},
    {SoundCode::SetDot, "set_dot", HapticPattern::Selection},
    {SoundCode::SetCross, "set_cross", HapticPattern::Selection},
    {SoundCode::SetHint, "set_hint", HapticPattern::LightImpact},
    {SoundCode::WinScreen, "win_screen", HapticPattern::Success},
    {SoundCode::NoLivesScreen, "no_lives_screen", HapticPattern::Warning},
    {SoundCode::RowSolved, "row_solved", HapticPattern::LightImpact},
    {SoundCode::DotsFilled, "dots_filled", HapticPattern::Warning},
    {SoundCode::LongTap, "long_tap", HapticPattern::MediumImpact},
    {SoundCode::RestoreHeart, "restore_heart", HapticPattern::LightImpact},
    {SoundCode::DigitSolved, "digit_solved", HapticPattern::None},
    {SoundCode::CtrlChanged, "ctrl_changed", HapticPattern::LightImpact},
    {SoundCode::CtrlChanged_NoVibro, "ctrl_changed_no_vibro", HapticPattern::None},
    {SoundCode::GetTrophy, "get_trophy", HapticPattern::Success},
    {SoundCode::CoinsAchieve, "coins_achieve", HapticPattern::None},
};
