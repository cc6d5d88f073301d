/*
 * Passes on only real changes of focus and pause, each stored before its signal goes out.
 */
#include "engine/app_state.h"

#include "engine/frame/frame_loop.h"
#include "log/engine_log.h"

void AppState::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    EngineLog::Guarded("AppState.SetFocused", [&] { FocusChanged.Emit(focused); });
}

void AppState::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    FrameLoop::Instance().SetPaused(paused);
    EngineLog::Guarded("AppState.SetPaused", [&] { PauseChanged.Emit(paused); });
}

void AppState::Quit() {
    // Listeners to FocusChanged hear of the loss before Quitting goes out, unless focus was
    // already gone.
    SetFocused(false);
    EngineLog::Guarded("AppState.Quit", [&] { Quitting.Emit(); });
}
