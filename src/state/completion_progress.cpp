/*
 * Keeps the times and difficulties of completed levels as JSON in the preferences and counts the
 * recent ones. Each added record rewrites the whole stored list, while old records are dropped
 * only when the object is constructed.
 */
#include "state/completion_progress.h"

#include "engine/frame/clock.h"
#include "store/prefs.h"

namespace {

constexpr auto CompletionProgressKey = "COMPLETION_PROGRESS";
constexpr TimeSpan Lifecycle = TimeSpan::FromDays(7);

} // namespace

CompletionProgress::CompletionProgress() {
    const auto stored = Prefs::Instance().GetJson<std::vector<Json>>(CompletionProgressKey);
    if (!stored) return;
    for (const Json& record : *stored) {
        const auto time = DateTime::FromIso(JsonMember<QString>(record, "CompleteTime"));
        // A missing difficulty reads as -1, which the range check below rejects together with
        // anything above 255. A record without a readable time is dropped as well.
        const int difficulty = JsonMember(record, "Difficulty", -1);
        if (time && std::in_range<std::uint8_t>(difficulty)) {
            _records.push_back({*time, static_cast<Difficulty>(difficulty)});
        }
    }
    RemoveObsolete();
}

void CompletionProgress::RemoveObsolete() {
    const DateTime oldest = Time::Now() - Lifecycle;
    if (std::erase_if(_records, [oldest](const auto& record) { return record.CompleteTime < oldest; }) > 0) Save();
}

void CompletionProgress::AddRecord(const LevelCompleteRecord& record) {
    _records.push_back(record);
    Save();
}

std::vector<int> CompletionProgress::GetDifficultyStats(TimeSpan period) const {
    std::vector<int> counts;
    for (const LevelCompleteRecord& record : _records) {
        if (record.CompleteTime < Time::Now() - period) continue;
        const auto index = static_cast<std::size_t>(record.Difficulty);
        // The list only grows: a first record of difficulty value 2 makes it {0, 0, 1}, and a
        // later one of value 0 makes it {1, 0, 1}. With no recent records it stays empty.
        counts.resize(std::max(counts.size(), index + 1));
        ++counts[index];
    }
    return counts;
}

void CompletionProgress::Save() const {
    Json records = Json::array();
    for (const LevelCompleteRecord& record : _records) {
        records.push_back(
            {{"CompleteTime", record.CompleteTime.ToIso()}, {"Difficulty", static_cast<int>(record.Difficulty)}});
    }
    Prefs::Instance().SetJson(CompletionProgressKey, records);
}
