#pragma once

#include "base/signal.h"
#include "base/singleton.h"

// Whether the player is with the app. Whoever runs the game reports it; the game listens. The app starts focused.
class AppState : public Singleton<AppState> {
public:
    bool IsPaused() const { return _paused; }

    void SetFocused(bool focused);
    // Game time stands still during a pause.
    void SetPaused(bool paused);
    // The last chance to save: the game is destroyed next.
    void Quit();

    Signal<bool> FocusChanged;
    Signal<bool> PauseChanged;
    Signal<> Quitting;

private:
    bool _focused = true;
    bool _paused = false;
};
