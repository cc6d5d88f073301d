/*
 * Translates screen names for analytics and passes them to the advertising side, either at once or
 * after a short delay that a newer report restarts.
 */
#include "marketing/screen_tracker.h"

#include "engine/frame/timers.h"
#include "native/corvane_utils.h"

namespace {

constexpr double ReportDelay = 0.05;

constexpr std::pair<const char*, const char*> AnalyticsNames[] = {
    {"", "wakeup"},
    {"Game", "gamescreen"},
    {"Main Menu", "startscreen"},
    {"Win Screen", "winscreen"},
    {"No Lives", "outoflives"},
    {"Splash Screen", "newsession"},
    {"New Game", "actionsheet"},
    {"Tutorial End", "tutorial"},
    {"Tutorial Message", "tutorial"},
    {"Event Screen", "ge_screen"},
    {"Map Screen", "ue_screen"},
};

} // namespace

// The table is matched exactly, case included. Other names are lowercased and lose their spaces,
// so "Daily Gift" becomes "dailygift".
QString ScreenTracker::AnalyticsName(const QString& screenName) {
    for (const auto& [screen, analyticsName] : AnalyticsNames) {
        if (screenName == screen) return analyticsName;
    }
    return screenName.toLower().remove(' ');
}

void ScreenTracker::Report(const QString& screenName) {
    CorvaneUtils::SetActiveScreenToAds(AnalyticsName(screenName));
}

void ScreenTracker::ReportSoon(const QString& screenName) {
    // Cancelling first leaves one pending report at most: a second screen within 0.05 seconds
    // replaces the first. The lambda copies the name, because the caller's string may be gone when
    // it runs.
    _pendingReport.Cancel();
    _pendingReport = Timers::After(
        &_lifetime, ReportDelay, [screenName] { Report(screenName); }, TimeScale::Unscaled);
}
