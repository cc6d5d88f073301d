/*
 * Splits a length into days, hours, minutes and seconds and writes the two largest units in use,
 * or just the higher in the short view.
 */
#include "ui/widgets/time_span_text.h"

#include <algorithm>

#include "localization/localization_manager.h"

namespace {

QString Unit(int count, const char* key) {
    return QString::number(count) + LocalizationManager::GetTranslation(key);
}

} // namespace

QString TimeSpanToString(TimeSpan time, bool shortView) {
    time = std::max(time, TimeSpan());
    int days = time.Days();
    int hours = time.Hours();
    int minutes = time.Minutes();
    // 48 hours read "1d 24h".
    if (days >= 1 && hours == 0) {
        hours = 24;
        --days;
    }
    // This follows the borrow from days because it needs their new count: exactly 24 hours become
    // 24h 0m, then "23h 60m".
    if (days == 0 && hours >= 1 && minutes == 0) {
        minutes = 60;
        --hours;
    }
    const auto view = [shortView](const QString& higher, const QString& lower) {
        return shortView ? higher : higher + ' ' + lower;
    };
    if (days >= 1) return view(Unit(days, "ce_t_d"), Unit(hours, "ce_t_h"));
    if (hours >= 1) return view(Unit(hours, "ce_t_h"), Unit(minutes, "ce_t_m"));
    if (shortView && minutes == 0) return Unit(time.Seconds(), "ce_t_s");
    return view(Unit(minutes, "ce_t_m"), Unit(time.Seconds(), "ce_t_s"));
}
