/*
 * Writes a saved game into the day's record first, and then tells the calendar of the result if
 * there still is one.
 */
#include "daily_challenge/view/game/daily_data.h"

#include "daily_challenge/view/dc_controller.h"
#include "daily_challenge/view/game/pelmora_dc_controller.h"

namespace Corvane::DailyChallenge {

DailyData::DailyData(std::shared_ptr<PelmoraLevelInfo> level, std::shared_ptr<PelmoraLevelProgress> record,
                     DCController* calendar, DateTime day)
    : info(std::move(level)), progress(std::move(record)), controller(calendar), date(day) {}

void DailyData::SetSavedGame(const QString& text, float solved) {
    progress->SaveLevelProgress(text, solved);
    // The pointer is null when no calendar was given or once it has been destroyed. The record is
    // already updated by then, so the session is saved directly.
    if (!controller) return DCSession::Instance().SaveProgress();
    controller->SaveLevelResult(progress, date);
    // A share of 0.99 is just saved, while 1 also completes the day.
    if (solved >= 1) controller->CompleteLevel(progress, date);
}

QString DailyData::DateString() const {
    return PelmoraDCController::GetDateString(date);
}

} // namespace Corvane::DailyChallenge
