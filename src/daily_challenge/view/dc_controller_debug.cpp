// DCController's operations for developers. Nothing in the game calls them.

#include "daily_challenge/view/dc_controller.h"
#include "log/engine_log.h"

namespace Corvane::DailyChallenge {

void DCController::PerformTutorAction(int step) {
    if (step == 0)
        masterController->tutorController->OpenView();
    else
        masterController->tutorController->ClickTutorButton();
}

void DCController::FillMonth(const LevelProgressPtr& progress, bool besidesLast, bool needAnimation) {
    if (!progress) return EngineLog::Error("Yous should Init Debug in DCDAta firstly");
    const MonthData month = _monthDeck->SelectedMonth().Month();
    StoreData& store = _dcData->dailyProgress;
    // With 31 levels and besidesLast set, the offsets run from 0 to 29 and the last day keeps what
    // it had.
    for (int day = 0; day < month.LevelsTotal() - (besidesLast ? 1 : 0); ++day) {
        store.SetLevelProgress(month.FirstDate().AddDays(day), progress);
    }
    // Takes back a trophy collected earlier, so that the month can be judged afresh.
    store.CloseMonth(month.FirstDate());
    // Without animation a full month is marked as collected at once, which leaves no trophy to
    // present below.
    if (!needAnimation && store.CheckMonthCompletion(month.FirstDate())) store.OpenMonth(month.FirstDate());
    HandleCompletedLevel(progress, month.FirstDate());
}

} // namespace Corvane::DailyChallenge
