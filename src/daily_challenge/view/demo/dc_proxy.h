#pragma once

#include "daily_challenge/view/dc_controller.h"

namespace Corvane::DailyChallenge {

// The least that a host of the calendar needs. It builds the context, opens the calendar, closes it when a day is to
// be played and opens it again on the result.
class DCProxy {
public:
    DCProxy(DCController& calendar, StoreData& store, DCData::ProvideLevel provideLevel,
            std::function<void()> saveProgress, const QLocale& locale);

    void Open() { _calendar.Open(); }
    void CompleteLevel(const LevelProgressPtr& progress, DateTime day);

    Signal<DateTime> OnPlayRequested;

private:
    DCController& _calendar;
    DCData _data;
    QObject _lifetime;
};

} // namespace Corvane::DailyChallenge
