#pragma once

#include <QString>

#include "base/time_span.h"
#include "store/tracking_data.h"

// The player's persisted switches, and the marks of what the player has already been shown.
class PlayerSettings {
public:
    // The store of these settings and of the rest of the game state.
    TrackingData customParams;

    bool IsSoundEnabled() const;
    void SetIsSoundEnabled(bool value);
    bool IsVibrationEnabled() const;
    void SetIsVibrationEnabled(bool value);
    // Classic mode in place of lives mode.
    bool IsHeartlessMode() const;
    void SetIsHeartlessMode(bool value);
    // Separate difficulties in place of the one-line sequence.
    bool AllowDifficulties() const;
    void SetAllowDifficulties(bool value);
    // The cursor control is offered.
    bool IsCursorOn() const;
    void SetIsCursorOn(bool value);
    // The cursor control is the chosen input.
    bool IsCursorActivated() const;
    void SetIsCursorActivated(bool value);
    bool IsZoomActive() const;
    void SetIsZoomActive(bool value);
    // The device may dim and lock during a game.
    bool IsLockedScreenFade() const;
    void SetIsLockedScreenFade(bool value);
    // Switching the input mode sounds without vibrating.
    bool IsNoVibroSwitchMode() const;
    void SetIsNoVibroSwitchMode(bool value);
    bool IsBasicFinished() const;
    void SetIsBasicFinished(bool value);

    bool MulticolorTutorShown() const;
    void SetMulticolorTutorShown(bool value);
    // How far the cursor's how-to has come: bit 0 is set once it has been shown, and CursorTutorDueAgain asks for it
    // again. Older builds stored 1 for shown, which reads as CursorTutorSeen.
    static constexpr int CursorTutorSeen = 3;
    static constexpr int CursorTutorDueAgain = 4;
    int CursorTutorShown() const;
    void SetCursorTutorShown(int value);
    bool ZoomTutorShown() const;
    void SetZoomTutorShown(bool value);
    bool SeasonTutorShown() const;
    void SetSeasonTutorShown(bool value);
    bool UniversalSeasonTutorShown() const;
    void SetUniversalSeasonTutorShown(bool value);
    // Shares its key with UniversalSeasonTutorShown: setting either sets both.
    bool StarterPackOnWinScreenShown() const { return UniversalSeasonTutorShown(); }
    void SetStarterPackOnWinScreenShown(bool value) { SetUniversalSeasonTutorShown(value); }
    bool MulticolorPlayed() const;
    void SetMulticolorPlayed(bool value);

    bool TutorialPassed() const { return MulticolorTutorShown(); }
    bool IsOneLine() const { return !AllowDifficulties(); }
    bool HasChosenAllowDifficulties() const;

    // Awards not yet seen; -1 until the count is first stored.
    int NewAwards() const;
    void SetNewAwards(int count);
    // The group of the level-sequence test at the last start.
    QString SavedAbSequence() const;
    void SetSavedAbSequence(const QString& group);
    int TotalSecondsPassed() const;

    // For the makers: an offset for the seasonal clock, kept in whole seconds.
    TimeSpan DebugTimeOffset() const;
    void SetDebugTimeOffset(TimeSpan offset);
    // For the makers: empties the settings store, so that the next start is a new player's.
    static void DbgResetSettings();
};
