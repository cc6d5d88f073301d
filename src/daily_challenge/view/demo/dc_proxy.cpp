/*
 * Builds the calendar's data from the session's config and the host's callbacks, hands it to the
 * calendar, and passes play requests on with the day alone.
 */
#include "daily_challenge/view/demo/dc_proxy.h"

namespace Corvane::DailyChallenge {

DCProxy::DCProxy(DCController& calendar, StoreData& store, DCData::ProvideLevel provideLevel,
                 std::function<void()> saveProgress, const QLocale& locale)
    : _calendar(calendar),
      _data(store, DCSession::Instance().Config(), std::move(provideLevel), std::move(saveProgress), locale.name()) {
    // Qt numbers the days from Monday as 1 to Sunday as 7, so Sunday becomes 0 and Monday stays 1.
    _data.weekDayOffset = locale.firstDayOfWeek() % 7;
    _data.OnPlayRequested.Connect(&_lifetime, [this](DateTime day, const LevelInfoPtr&, const LevelProgressPtr&) {
        _calendar.Close();
        OnPlayRequested.Emit(day);
    });
    _calendar.Initialize(_data, locale);
}

void DCProxy::CompleteLevel(const LevelProgressPtr& progress, DateTime day) {
    _calendar.CompleteLevel(progress, day);
    Open();
}

} // namespace Corvane::DailyChallenge
