/*
 * Converts a level's statistic to its stored text and back; text without a comma gives zeros.
 */
#include "state/level_statistic.h"

#include <cmath>

#include <QStringList>

#include "base/format.h"

QString LevelStatistic::ToString() const {
    return Format("{0},{1}", Attempts, TimeFirst);
}

LevelStatistic LevelStatistic::FromString(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() < 2) return {};
    const float seconds = parts[1].toFloat();
    // A text such as "inf" or "nan" can parse as a float, but is no usable time.
    return {parts[0].toInt(), std::isfinite(seconds) ? seconds : 0};
}
