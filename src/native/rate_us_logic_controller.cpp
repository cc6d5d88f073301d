/*
 * Works out from stored counters and dates whether a rating question may come now. The constructor
 * turns the stored dates and the provider's times into ends of silences and loads the failure
 * history, so it must run with preferences ready. After that, game events change the counters, and
 * a request first passes the blocks and then the level thresholds. A failure changes only the
 * history in memory, which the next success writes out.
 */
#include "native/rate_us_logic_controller.h"

#include <algorithm>
#include <numeric>

#include "base/date_time_extensions.h"
#include "engine/frame/clock.h"
#include "native/app_events.h"
#include "store/prefs.h"

namespace {

// One more than the number of finished levels.
constexpr char SuccessCounterKey[] = "rate_showing_count";
constexpr char ImpressionIndexKey[] = "rate_actual_impression_index";
constexpr char LastShowSuccessKey[] = "rate_last_show_Index";
constexpr char FailCounterKey[] = "rate_actual_level_fail_array";
constexpr char RateTimeKey[] = "rate_time";

// The length of the history comes from the remote configuration, which must not be able to exhaust memory.
constexpr int LongestHistory = 1000;

// The -1 of the utilities bridge becomes zero, which EndOfSilence takes for an event that never
// happened.
TimeSpan Elapsed(qint64 seconds) {
    return TimeSpan::FromSeconds(seconds == -1 ? 0 : static_cast<double>(seconds));
}

// With 7 days of silence and a crash 2 days ago, the end lies 5 days ahead; after 10 days it lies
// 3 days back and no longer blocks.
DateTime EndOfSilence(TimeSpan sinceEvent, int days) {
    const bool neverHappened = std::abs(sinceEvent.TotalSeconds()) < 0.1;
    return neverHappened ? DateTime::Min() : Time::Now() + (TimeSpan::FromDays(days) - sinceEvent);
}

int SuccessCounter() {
    return Prefs::Instance().GetInt(SuccessCounterKey, 1);
}

} // namespace

TimeSpan NativeRateUsProviderAndroid::GetLastAnrDateTime() {
    return Elapsed(AppEvents::CorvUtils().GetLastAnrTime());
}

TimeSpan NativeRateUsProviderAndroid::GetLastCrashDateTime() {
    return Elapsed(AppEvents::CorvUtils().GetLastCrashTime());
}

RateUsLogicController::RateUsLogicController(INativeRateUsProvider& provider, RateUsConfig config)
    : _config(std::move(config)) {
    UpdateConfigAndCrashTime(provider);
    UpdateParameters();
}

void RateUsLogicController::RegisterEvent(RateEventType type) {
    switch (type) {
        case RateEventType::Success:
            Prefs::Instance().SetInt(SuccessCounterKey, SuccessCounter() + 1);
            // Dropping the oldest slot before adding a new one keeps the length: {2, 0, 1, 0}
            // becomes {0, 2, 0, 1}.
            _failed.pop_back();
            _failed.insert(_failed.begin(), 0);
            return SaveFailCounter();
        case RateEventType::Failure:
            ++_failed.front();
            return;
        case RateEventType::ShowingRateUs:
            return SaveLastRateShowingTime();
    }
}

bool RateUsLogicController::NeedShowRateUs() {
    if (IsBlocked()) return false;

    Prefs& prefs = Prefs::Instance();
    const int successes = SuccessCounter();
    // The index moves on by one for each granted question, so a threshold passed while blocked is
    // still used up later. With {15, 60}, a grant at counter 64 for the second entry makes the
    // next one due at 214 if the interval is 150.
    const int index = std::max(prefs.GetInt(ImpressionIndexKey), 0);
    if (index < std::ssize(_config.Impressions)) {
        if (successes < _config.Impressions[index]) return false;
        prefs.SetInt(ImpressionIndexKey, index + 1);
    } else if (qint64{successes} - prefs.GetInt(LastShowSuccessKey) < _config.Interval) {
        return false;
    }
    // Saved for listed questions too, because the first interval is counted from the last of them.
    prefs.SetInt(LastShowSuccessKey, successes);
    SaveLastRateShowingTime();
    return true;
}

// With one earlier failure allowed, {0, 1, 0, 0} passes and {0, 1, 0, 1} blocks. The sum is 64-bit
// so that large stored counts cannot overflow it.
bool RateUsLogicController::IsBlocked() const {
    const auto silenced = [](int days, DateTime end) { return days != 0 && Time::Now() < end; };
    return silenced(_config.DaysAfterAnr, _rateAfterAnr) || silenced(_config.DaysAfterCrash, _rateAfterCrash) ||
           silenced(_config.DaysAfterRate, _rateAfterRate) || _failed.front() > _config.ActualLevelError ||
           std::accumulate(_failed.begin() + 1, _failed.end(), qint64{0}) > _config.PrevLevelError;
}

void RateUsLogicController::UpdateConfigAndCrashTime(INativeRateUsProvider& provider) {
    _rateAfterAnr = EndOfSilence(provider.GetLastAnrDateTime(), _config.DaysAfterAnr);
    _rateAfterCrash = EndOfSilence(provider.GetLastCrashDateTime(), _config.DaysAfterCrash);
    // A missing or unreadable date means no silence.
    const auto lastRate = DateTimeExtensions::TryFromBin(Prefs::Instance().GetString(RateTimeKey));
    _rateAfterRate = lastRate ? lastRate->AddDays(_config.DaysAfterRate) : DateTime::Min();
}

void RateUsLogicController::UpdateParameters() {
    _failed = JsonMember<std::vector<int>>(Prefs::Instance().GetJson(FailCounterKey).value_or(Json()), "Array");
    // The extra slot is the current level's, so the vector is never empty, as front() and begin()
    // + 1 require. A longer stored history loses its oldest levels, and a shorter one is filled up
    // with zeros.
    _failed.resize(std::clamp(_config.PrevLevelCounted, 0, LongestHistory) + 1);
    SaveFailCounter();
}

void RateUsLogicController::SaveLastRateShowingTime() {
    _rateAfterRate = Time::Now().AddDays(_config.DaysAfterRate);
    // The time of the question is stored, not the end of the silence, so the next run applies the
    // days configured then.
    Prefs::Instance().SetString(RateTimeKey, DateTimeExtensions::ToBinString(Time::Now()));
}

void RateUsLogicController::SaveFailCounter() const {
    Prefs::Instance().SetJson(FailCounterKey, {{"Array", _failed}});
}
