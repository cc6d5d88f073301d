#pragma once

#include <vector>

#include "daily_challenge/view/grid/calendar_day.h"
#include "daily_challenge/view/parts/base_controller.h"

namespace Corvane::DailyChallenge {

// The grid of one month: six weeks of cells, which are filled anew for each month, under the names of the weekdays.
class CalendarController : public Corvane::DailyChallenge::BaseController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* daysGrid MEMBER _daysGrid)
    Q_PROPERTY(QQuickItem* daysNames MEMBER _daysNames)
    Q_PROPERTY(Corvane::DailyChallenge::AnimationPlayer* animator MEMBER _animator)
    Q_PROPERTY(double escapeDelay MEMBER _escapeDelay)

public:
    using BaseController::BaseController;

    void Init(DCData& data, MasterController& master) override;
    void ApplyTier(const CanvasTier& tier, QSizeF screen);

    void Calculate(const MonthData& month);
    // Asks for the month's default day.
    void ResetSelection(const MonthData& month) const;
    void SelectDay(DateTime day);
    DateTime SelectedDay() const { return _selectedDay; }

    // The middle of the day's cell in the window; (0, 0) for a day that is not in the grid.
    QPointF GetDatePosition(DateTime date) const;
    // The solved days blink week by week, and `delay` later than usual the grid makes way for the trophy.
    void AnimateDays(double delay);

    // A day is asked for, by a tap or by default.
    Signal<DateTime> OnDaySelected;
    Signal<> OnCalendarDayClick;

private:
    QQuickItem* _daysGrid = nullptr;
    QQuickItem* _daysNames = nullptr;
    AnimationPlayer* _animator = nullptr;
    double _escapeDelay = 0;

    std::vector<CalendarDay*> _daysArray;
    DateTime _selectedDay;
};

} // namespace Corvane::DailyChallenge
