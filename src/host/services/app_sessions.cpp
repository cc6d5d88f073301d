/*
 * Turns changes of the window's focus into session states for the game, judging on return whether
 * the break was long enough for a new session.
 */
#include "host/services/app_sessions.h"

#include "engine/app_state.h"
#include "engine/frame/clock.h"

namespace {

constexpr TimeSpan LongestBreak = TimeSpan::FromMinutes(30);

} // namespace

AppSessions::AppSessions(MethodTable& methods) {
    methods.Add(NativeClass::Lifecycle, "LifecycleInit", [this](const QString& text) { _game = AnswerTarget(text); });
    AppState::Instance().FocusChanged.Connect(&_lifetime, [this](bool focused) { OnFocusChanged(focused); });
}

void AppSessions::ReportLaunch() {
    if (!std::exchange(_launched, true)) Report("started");
}

void AppSessions::OnFocusChanged(bool focused) {
    // Noted even before launch, so that a launch reported while the player is away has a time to
    // measure from.
    if (!focused) _leftAt = Time::UtcNow();
    if (!_launched) return;
    if (!focused) return Report("may_stop");
    // Exactly 30 minutes already starts a new session.
    if (Time::UtcNow() - _leftAt < LongestBreak) return Report("merged");
    Report("stopped");
    Report("started");
    Resumed.Emit();
}

void AppSessions::Report(const char* state) const {
    _game.SendState("CLSessionStateChanged", state);
}
