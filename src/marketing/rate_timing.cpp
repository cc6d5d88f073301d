/*
 * Gates the rating question after a win and keeps its state as tracked values in TrackingData.
 * Running out of lives raises the first number of a comma-separated list; a decision reads that
 * list and pushes a new zero window in front. TryToShowRateDialog asks IsGoodTimeForRate first,
 * and a dialog that starts clears the extra check, so later decisions rest on the level threshold
 * alone unless the rate module is in use.
 */
#include "marketing/rate_timing.h"

#include "experiments/pelmora_config_controller.h"
#include "experiments/rate_us_controller.h"
#include "native/app_events.h"
#include "store/tracking_data.h"

namespace {

constexpr auto EvRateUsExtraCheck = "rate_extented_conditions";
constexpr auto EvShowRateUsModule = "rate_module_show";
constexpr auto EvRateWasShown = "rate_was_shown";
constexpr auto EvPastOulCounter = "past_oul_counters";
constexpr int DialogDelayMs = 1000;
// Older windows than these are dropped, unless the rule in force looks further back.
constexpr int WindowsKept = 100;

int Remote(const char* key, int defaultValue) {
    return PelmoraConfigController::GetConfigValue(key, defaultValue);
}

} // namespace

void RateTiming::OnFirstSession() {
    _data.SetValue(EvRateUsExtraCheck, 1);
}

void RateTiming::SetModuleWantsDialog(bool wanted) {
    _data.SetValue(EvShowRateUsModule, wanted);
}

void RateTiming::AddOulEventToCounter() {
    // Splitting an empty text still gives one empty element, so first() is valid on a fresh
    // profile, and toInt reads that element as 0.
    QStringList windows = _data.GetText(EvPastOulCounter).split(',');
    windows.first() = QString::number(windows.first().toInt() + 1LL);
    _data.SetText(EvPastOulCounter, windows.join(','));
}

bool RateTiming::TryToShowRateDialog(int levelsFinished, std::function<void()> onComplete) {
    if (!IsGoodTimeForRate(levelsFinished)) return false;
    // A dialog that does not start leaves the flags and the shown counter as they were, so a later
    // win can try again.
    if (!AppEvents::CorvUtils().ShowRateDialog(DialogDelayMs, std::move(onComplete))) return false;
    _data.SetValue(EvRateUsExtraCheck, 0);
    _data.SetValue(EvShowRateUsModule, 0);
    _data.SetValue(EvRateWasShown, _data.GetValue(EvRateWasShown) + 1);
    return true;
}

bool RateTiming::IsGoodTimeForRate(int levelsFinished) {
    // With the module in use, its flag alone decides: neither the level count nor the windows are
    // looked at, and the windows do not move on.
    if (RateUsController::UseRateModule()) return _data.GetValue(EvShowRateUsModule) == 1;
    if (_data.GetValue(EvRateUsExtraCheck) > 0) {
        // This call also closes the current window, so it must run once per decision, even when
        // "rate_new_logic" is 0 and the result is ignored.
        const OutOfLives outOfLives = GetPastOulCounterAndIterate();
        // With the defaults, a player with no lost lives in the current window passes at a
        // previous sum of 3 and is refused at 4.
        const bool badMoment = levelsFinished < Remote("rate_level_complete", 1) || outOfLives.current > 0 ||
                               outOfLives.previousSum > Remote("rate_buttons_sum", 3);
        if (badMoment && Remote("rate_new_logic", 1) != 0) return false;
    }
    return levelsFinished >= AppEvents::CorvUtils().RateStart();
}

RateTiming::OutOfLives RateTiming::GetPastOulCounterAndIterate() {
    const QStringList windows = _data.GetText(EvPastOulCounter).split(',');
    const int previousCount = Remote("rate_levels_previous", 3);
    OutOfLives result{.current = windows.first().toInt()};
    // For "2,1,0,4" and a count of 3, current is 2 and previousSum is 1 + 0 + 4 = 5; the text
    // stored next is "0,2,1,0,4".
    for (qsizetype i = 1; i <= previousCount && i < windows.size(); ++i) result.previousSum += windows[i].toInt();
    _data.SetText(EvPastOulCounter, "0," + windows.mid(0, std::max(previousCount, WindowsKept)).join(','));
    return result;
}
