/*
 * Decides which days the calendar offers and passes play requests and results between the screen
 * and the progress store. A day is on offer from the first day of the earliest month up to today,
 * and both ApplyDate and SetLevelProgress check this before they touch the store. Writing to disk
 * is left to the callback given to the constructor.
 */
#include "daily_challenge/model/dc_data.h"

#include "base/format.h"
#include "engine/frame/clock.h"

namespace Corvane::DailyChallenge {

DCData::DCData(StoreData& store, const DailyConfig& config, ProvideLevel provideLevel,
               std::function<void()> saveProgress, const QString& locale)
    : dailyProgress(store),
      dailyConfig(config),
      localizationController(LocalizationFileDataProvider(config.localizationFiles),
                             config.localizationControllerSettings, locale),
      _provideLevel(std::move(provideLevel)),
      _saveProgress(std::move(saveProgress)) {}

DateTime DCData::EarliestMonthDate() const {
    // With an install date of 20 May and 2 months before it, this is 20 March, and the calendar
    // starts on 1 March. A static date in the config replaces this reckoning.
    const DateTime beforeInstall = dailyProgress.InstallDate().AddMonths(-dailyConfig.monthBeforeInstallDate);
    // The upper bound keeps the earliest month from lying after the current one, so TotalMonths is
    // at least 1.
    return std::min(DateUtils::GetFirstDayOfMonth(dailyConfig.staticEarliestDate.value_or(beforeInstall)),
                    LatestMonthDate());
}

DateTime DCData::LatestMonthDate() {
    return DateUtils::GetFirstDayOfMonth(Time::Today());
}

int DCData::TotalMonths() const {
    // Both end months count: from 1 October to 1 December is two steps, so three months.
    return DateUtils::GetMonthsNumberBetween(EarliestMonthDate(), LatestMonthDate()) + 1;
}

std::vector<DateTime> DCData::UncollectedMonths() const {
    std::vector<DateTime> months;
    for (int i = 0, total = TotalMonths(); i < total; ++i) {
        const DateTime month = EarliestMonthDate().AddMonths(i);
        if (dailyProgress.CheckMonthCompletion(month) && !dailyProgress.CheckMonthOpenning(month)) {
            months.push_back(month);
        }
    }
    return months;
}

void DCData::ApplyDate(DateTime day) {
    if (!IsOnOffer(day)) return;
    // The level is assigned before the signal goes out, so listeners get a day that has one.
    // Saving afterwards keeps the new assignment.
    OnPlayRequested.Emit(day, AssignLevelIfEmpty(day), dailyProgress.GetLevelProgress(day));
    Save();
}

LevelInfoPtr DCData::AssignLevelIfEmpty(DateTime day) {
    // An assigned day keeps its level; the provider is asked only for a day without one.
    if (!dailyProgress.CheckLevelAssignment(day)) dailyProgress.AssignLevel(day, _provideLevel(day));
    return dailyProgress.GetAssignedLevel(day);
}

void DCData::SetLevelProgress(DateTime day, const LevelProgressPtr& progress, bool needSave) {
    if (!IsOnOffer(day)) return;
    const LevelProgressPtr recorded = dailyProgress.GetLevelProgress(day);
    // A day without a record takes whatever is given. An existing record yields only to strictly
    // greater progress, and never to null.
    if (!recorded || (progress && progress->GetProgress() > recorded->GetProgress())) {
        dailyProgress.SetLevelProgress(day, progress);
    }
    if (needSave) Save();
}

QString DCData::MonthName(DateTime anyDay) const {
    return GetValueByKey(Format("month_{0}", anyDay.Month()));
}

QString DCData::MonthAndYear(DateTime anyDay) const {
    return Format(GetValueByKey("month_and_year"), MonthName(anyDay), anyDay.Year());
}

bool DCData::IsOnOffer(DateTime day) const {
    return day >= EarliestMonthDate() && day <= Time::Today();
}

} // namespace Corvane::DailyChallenge
