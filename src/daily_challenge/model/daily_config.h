#pragma once

#include <optional>
#include <set>
#include <vector>

#include <QColor>

#include "daily_challenge/model/calendar_month.h"
#include "daily_challenge/model/canvas_tier.h"
#include "daily_challenge/model/dc_benchmark_provider.h"
#include "daily_challenge/model/localization_controller.h"
#include "daily_challenge/model/notification_scheduler.h"

namespace Corvane::DailyChallenge {

struct TutorContentPage {
    QString spriteSAPath; // among the packaged files
    QColor mainColor;
};

struct DailyColorScheme {
    QColor mainSkinColor;
    QColor calendarTextUnselected;
    QColor calendarTextSelected;
    QColor calendarTextDisable;
    QColor progressBackColor;
    QColor progressFillColor;
    // The states in which a cell shows its day's number.
    std::set<CalendarDayState> numberedStates;
};

// The authored values of the daily challenge, from a JSON file in assets/daily.
struct DailyConfig {
    // Throws when the file is missing or incomplete.
    static DailyConfig Load(const QString& name);

    int monthBeforeInstallDate = 1;
    // A fixed first month, in place of the one that follows from the install date.
    std::optional<DateTime> staticEarliestDate;
    std::vector<TutorContentPage> tutorPages;
    DailyColorScheme dailyColorScheme;
    NotificationScheduler notificationScheduler;
    LocalizationControllerSettings localizationControllerSettings;
    std::vector<LanguageFile> localizationFiles;
    DCBenchmarkProvider::Values benchmarks;
    std::vector<CanvasTier> tiers;
};

} // namespace Corvane::DailyChallenge
