/*
 * Gives the month grid its dates and turns taps on its cells into signals. Init gathers the cells
 * and must run first; Calculate then puts a date in each cell, by which SelectDay and
 * GetDatePosition find cells again. A tap does not select by itself: the cell changes its look
 * when SelectDay is called.
 */
#include "daily_challenge/view/grid/calendar_controller.h"

#include "daily_challenge/view/parts/localized_text_field.h"

namespace Corvane::DailyChallenge {

void CalendarController::Init(DCData& data, MasterController& master) {
    BaseController::Init(data, master);
    _daysArray = ChildItemsOf<CalendarDay>(*_daysGrid);
    for (CalendarDay* cell : _daysArray) {
        // The date is read at the tap, so this one connection serves whichever month the cell
        // holds.
        cell->Clicked.Connect(this, [this, cell] {
            OnDaySelected.Emit(cell->Date());
            OnCalendarDayClick.Emit();
        });
    }
    constexpr std::array keys{"sun_short", "mon_short", "tue_short", "wed_short",
                              "thu_short", "fri_short", "sat_short"};
    // Starts at the first day of the week and wraps: an offset of 1 gives mon to sat, then sun.
    for (size_t weekday = data.weekDayOffset; auto* label : ChildItemsOf<LocalizedTextField>(*_daysNames)) {
        label->SetKey(keys[weekday++ % keys.size()]);
    }
}

void CalendarController::ApplyTier(const CanvasTier& tier, QSizeF screen) {
    _daysNames->setVisible(tier.ShowsWeekdays(screen));
    for (CalendarDay* cell : _daysArray) cell->setScale(tier.DayScale());
}

void CalendarController::Calculate(const MonthData& month) {
    const std::vector<DateTime> days = month.GridDays(_dcData->weekDayOffset);
    for (size_t i = 0; i < _daysArray.size(); ++i) {
        // A cell beyond the month's last week goes on counting, and so hides like any day of another month.
        const DateTime day = i < days.size() ? days[i] : days.front().AddDays(static_cast<double>(i));
        const LevelProgressPtr progress = _dcData->dailyProgress.GetLevelProgress(day);
        // A level is asked for only once the day is begun, so browsing a month assigns none to
        // untouched days.
        _daysArray[i]->Init(_dcData->dailyConfig, day, month.FirstDate(),
                            IsBegun(progress) ? _dcData->AssignLevelIfEmpty(day) : nullptr, progress);
    }
}

void CalendarController::ResetSelection(const MonthData& month) const {
    if (const auto day = month.DefaultDay()) OnDaySelected.Emit(*day);
}

void CalendarController::SelectDay(DateTime day) {
    _selectedDay = day;
    // A date outside the grid deselects all cells but is still remembered.
    for (CalendarDay* cell : _daysArray) cell->SelectDay(cell->Date() == day);
}

QPointF CalendarController::GetDatePosition(DateTime date) const {
    const auto cell = std::ranges::find(_daysArray, date, &CalendarDay::Date);
    return cell == _daysArray.end() ? QPointF() : (*cell)->mapToScene((*cell)->boundingRect().center());
}

void CalendarController::AnimateDays(double delay) {
    for (int index = 0; CalendarDay * cell : _daysArray) {
        // Cells 0 to 6 blink after 0.2 s, cells 7 to 13 after 0.3 s, and so on.
        const int week = index++ / 7;
        if (cell->State() == CalendarDayState::Completed) cell->Animate("Blink", 0.2 + 0.1 * week);
    }
    _animator->PlayAfter(_escapeDelay + delay, "Escape");
}

} // namespace Corvane::DailyChallenge
