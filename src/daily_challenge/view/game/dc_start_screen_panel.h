#pragma once

#include "daily_challenge/view/grid/calendar_day.h"
#include "ui/carousel/banner_view.h"

namespace Corvane::DailyChallenge {

// The start screen's banner for today's challenge. A tap starts or continues today's game, or opens the calendar once
// today is solved.
class DCStartScreenPanel : public BannerView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RichText* dateLabel MEMBER _dateLabel)
    Q_PROPERTY(RawImage* picIcon MEMBER _picIcon)
    Q_PROPERTY(Corvane::DailyChallenge::CalendarDay* calendarDay MEMBER _calendarDay)
    Q_PROPERTY(DayState dayState MEMBER _state NOTIFY dayChanged)
    Q_PROPERTY(int day MEMBER _day NOTIFY dayChanged)

public:
    static constexpr const char* Template = "daily_challenge/view/game/DailyBanner.qml";

    enum DayState { NotStarted, Started, Solved };
    Q_ENUM(DayState)

    using BannerView::BannerView;

    // Brings it up to date with the date and with today's progress.
    void Init();
    Q_INVOKABLE void HandleBannerClick();

signals:
    void dayChanged();

private:
    void StartGame() const;

    RichText* _dateLabel = nullptr;
    RawImage* _picIcon = nullptr;
    CalendarDay* _calendarDay = nullptr;
    DayState _state = NotStarted;
    int _day = 1;
};

} // namespace Corvane::DailyChallenge
