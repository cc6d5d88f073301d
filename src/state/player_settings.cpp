/*
 * Translates between the values kept in customParams and the switches and marks that callers see.
 * Getters read the store on each call, so nothing is cached here. Some also require a feature to
 * be enabled, so a switch can read as off right after it was set on. The keys and the meaning of
 * their values have to stay as they are, or settings already saved would be lost or reversed.
 */
#include "state/player_settings.h"

#include "experiments/feature.h"
#include "store/prefs.h"

// A missing key reads as 0, so the switches that start out on are stored inverted.

bool PlayerSettings::IsSoundEnabled() const {
    return customParams.GetValue("disablesound") == 0;
}
void PlayerSettings::SetIsSoundEnabled(bool value) {
    customParams.SetValue("disablesound", !value);
}

bool PlayerSettings::IsVibrationEnabled() const {
    return customParams.GetValue("disablehaptic") == 0;
}
void PlayerSettings::SetIsVibrationEnabled(bool value) {
    customParams.SetValue("disablehaptic", !value);
}

bool PlayerSettings::IsHeartlessMode() const {
    return customParams.GetValue("classicmode") != 0;
}
void PlayerSettings::SetIsHeartlessMode(bool value) {
    customParams.SetValue("classicmode", value);
}

bool PlayerSettings::AllowDifficulties() const {
    // Despite the key's name, a stored 1 means that the separate difficulties are off.
    return customParams.GetValue("allow_difficulties") == 0;
}
void PlayerSettings::SetAllowDifficulties(bool value) {
    customParams.SetValue("allow_difficulties", !value);
}

bool PlayerSettings::IsCursorOn() const {
    // A disabled feature hides the cursor but leaves the stored choice alone, so the choice counts
    // again once the feature is enabled.
    return customParams.GetValue("is_cursor_on") == 0 && FeatureExtensions::Enabled(Feature::Cursor);
}
void PlayerSettings::SetIsCursorOn(bool value) {
    customParams.SetValue("is_cursor_on", !value);
}

bool PlayerSettings::IsCursorActivated() const {
    // Stored upright, so the default of 1 is what makes a missing key read as on. The cursor must
    // also be offered: with IsCursorOn false this is false whatever the mode.
    return customParams.GetValue("control_mode", 1) != 0 && IsCursorOn();
}
void PlayerSettings::SetIsCursorActivated(bool value) {
    customParams.SetValue("control_mode", value);
}

bool PlayerSettings::IsZoomActive() const {
    // The key holds 1 for off, contrary to its name; a missing key leaves zoom on wherever the
    // feature is enabled.
    return customParams.GetValue("zoom_enabled") != 1 && FeatureExtensions::Enabled(Feature::Zoom);
}
void PlayerSettings::SetIsZoomActive(bool value) {
    customParams.SetValue("zoom_enabled", !value);
}

bool PlayerSettings::IsLockedScreenFade() const {
    return customParams.GetValue("lockscreen") > 0;
}
void PlayerSettings::SetIsLockedScreenFade(bool value) {
    customParams.SetValue("lockscreen", value);
}

bool PlayerSettings::IsNoVibroSwitchMode() const {
    return customParams.GetValue("swtchNoVibro") > 0;
}
void PlayerSettings::SetIsNoVibroSwitchMode(bool value) {
    customParams.SetValue("swtchNoVibro", value);
}

bool PlayerSettings::IsBasicFinished() const {
    return customParams.GetValue("basicFinished") > 0;
}
void PlayerSettings::SetIsBasicFinished(bool value) {
    customParams.SetValue("basicFinished", value);
}

bool PlayerSettings::MulticolorTutorShown() const {
    // TutorialPassed reads this same mark, so clearing it also makes the tutorial count as not
    // passed.
    return customParams.GetValue("cm_multicolor_tutor") > 0;
}
void PlayerSettings::SetMulticolorTutorShown(bool value) {
    customParams.SetValue("cm_multicolor_tutor", value);
}

int PlayerSettings::CursorTutorShown() const {
    const int value = customParams.GetValue("cm_cursor_tutor");
    // Only a stored 1 is translated: 0, 3 and 4 come back unchanged, while setting 1 reads back as
    // 3.
    return value == 1 ? CursorTutorSeen : value;
}
void PlayerSettings::SetCursorTutorShown(int value) {
    customParams.SetValue("cm_cursor_tutor", value);
}

bool PlayerSettings::ZoomTutorShown() const {
    return customParams.GetValue("cm_zoom_tutor") != 0;
}
void PlayerSettings::SetZoomTutorShown(bool value) {
    customParams.SetValue("cm_zoom_tutor", value);
}

bool PlayerSettings::SeasonTutorShown() const {
    return customParams.GetValue("cm_season_tutor") > 0;
}
void PlayerSettings::SetSeasonTutorShown(bool value) {
    customParams.SetValue("cm_season_tutor", value);
}

bool PlayerSettings::UniversalSeasonTutorShown() const {
    return customParams.GetValue("cm_univers_season_tutor") > 0;
}
void PlayerSettings::SetUniversalSeasonTutorShown(bool value) {
    customParams.SetValue("cm_univers_season_tutor", value);
}

bool PlayerSettings::MulticolorPlayed() const {
    return customParams.GetValue("cm_multicolor_played") > 0;
}
void PlayerSettings::SetMulticolorPlayed(bool value) {
    customParams.SetValue("cm_multicolor_played", value);
}

bool PlayerSettings::HasChosenAllowDifficulties() const {
    // Looks for the key rather than its value, because a player who chose separate difficulties
    // has 0 stored, the same as a missing key reads.
    return customParams.HasKey("allow_difficulties");
}

int PlayerSettings::NewAwards() const {
    // The key is checked first, since a stored 0 means that no awards are waiting and must differ
    // from a count that was never stored.
    return customParams.HasKey("newawards") ? customParams.GetValue("newawards") : -1;
}
void PlayerSettings::SetNewAwards(int count) {
    customParams.SetValue("newawards", count);
}

QString PlayerSettings::SavedAbSequence() const {
    return customParams.GetText("abSavedSequence");
}
void PlayerSettings::SetSavedAbSequence(const QString& group) {
    customParams.SetText("abSavedSequence", group);
}

int PlayerSettings::TotalSecondsPassed() const {
    return customParams.GetValue("totalPlayTime");
}

TimeSpan PlayerSettings::DebugTimeOffset() const {
    return TimeSpan::FromSeconds(customParams.GetValue("se_time_debug"));
}
void PlayerSettings::SetDebugTimeOffset(TimeSpan offset) {
    // An int of seconds reaches about 68 years either way; a larger offset does not fit.
    customParams.SetValue("se_time_debug", static_cast<int>(offset.TotalSeconds()));
}

void PlayerSettings::DbgResetSettings() {
    // This empties the whole of Prefs, not just the keys used here, and Save then commits the
    // emptied store.
    Prefs::Instance().DeleteAll();
    Prefs::Instance().Save();
}
