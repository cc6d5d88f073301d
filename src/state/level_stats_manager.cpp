#include "state/level_stats_manager.h"

#include <cmath>
#include <limits>

#include "engine/frame/clock.h"
#include "store/prefs.h"

namespace {

constexpr auto SessionStatsKey = "SESSION_STATS_KEY";
constexpr int StatsMaxSize = 7;

// A day keeps its date when the player moves to another time zone, so the stored offset is not applied.
std::optional<DateTime> ReadDay(const QString& iso) {
    const QDate date = QDate::fromString(iso.section(u'T', 0, 0), Qt::ISODate);
    return DateTime::TryCreate(date.year(), date.month(), date.day(), 0, 0, 0, DateTimeKind::Local);
}

} // namespace

LevelStatsManager::LevelStatsManager() {
    const auto stored = Prefs::Instance().GetJson<std::map<std::string, int>>(SessionStatsKey);
    for (const auto& [text, count] : stored.value_or(std::map<std::string, int>())) {
        if (const auto day = ReadDay(QString::fromStdString(text))) _sessionStats[*day] += count;
    }
    if (CountPassedLevels() < 0) AddToToday(0);
}

void LevelStatsManager::OnLevelPassed() {
    AddToToday(1);
}

void LevelStatsManager::AddToToday(int levels) {
    const DateTime today = Time::Today();
    _sessionStats[today] += levels;
    // Only days before today make room: with the clock set back, the later days wait until they are past.
    while (_sessionStats.size() > StatsMaxSize && GetMinDate() < today) _sessionStats.erase(GetMinDate());

    Json days = Json::object();
    for (const auto& [day, count] : _sessionStats) days[day.ToIso().toStdString()] = count;
    Prefs::Instance().SetJson(SessionStatsKey, days);
}

int LevelStatsManager::CountPassedLevels(DateTime day) const {
    const auto found = _sessionStats.find(day.Date());
    return found == _sessionStats.end() ? -1 : found->second;
}

int LevelStatsManager::CountPassedLevels() const {
    return CountPassedLevels(Time::Today());
}

int LevelStatsManager::GetAverageForLastDays(int days) const {
    const DateTime today = Time::Today();
    if (days >= StatsMaxSize || (today - GetMinDate()).Days() < days) {
        return std::numeric_limits<int>::max();
    }
    double sum = 0;
    int recordedDays = 0;
    for (int ago = 1; ago <= days; ++ago) {
        const int count = CountPassedLevels(today.AddDays(-ago));
        if (count < 0) continue;
        sum += count;
        ++recordedDays;
    }
    return static_cast<int>(std::nearbyint(sum / std::max(1, recordedDays))); // halves go to the even neighbour
}
