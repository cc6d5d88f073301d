#include "daily_challenge/model/store_data.h"

#include "daily_challenge/model/date_utils.h"
#include "daily_challenge/model/stored_text.h"
#include "engine/frame/clock.h"

namespace Corvane::DailyChallenge {

namespace {

// Null when it is missing.
const Json& Member(const Json& object, const char* name) {
    static const Json missing;
    const auto member = object.find(name);
    return member == object.end() ? missing : *member;
}

template <class Record>
std::map<DateTime, Record> ReadByDay(const Json& object, const std::function<Record(const Json&)>& read) {
    std::map<DateTime, Record> records;
    for (const auto& [day, record] : object.items()) {
        records[StoredText::ToDay(day)] = record.is_null() ? nullptr : read(record);
    }
    return records;
}

Json WriteByDay(const auto& records) {
    Json object = Json::object();
    // Appending spares the search for an equal key, which would make years of days slow to save.
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(records.size());
    for (const auto& [day, record] : records) {
        members.emplace_back(StoredText::FromDay(day), record ? record->ToJson() : Json());
    }
    return object;
}

template <class Record>
Record Find(const std::map<DateTime, Record>& records, DateTime day) {
    const auto found = records.find(day);
    return found == records.end() ? nullptr : found->second;
}

} // namespace

StoreData::StoreData() : _installDate(Time::Now()) {}

StoreData StoreData::FromJson(const Json& json, const Readers& read) {
    if (!json.is_object()) throw std::invalid_argument("The daily store is no object");
    StoreData store;
    if (const Json& date = Member(json, "_installDate"); !date.is_null()) {
        store._installDate = StoredText::ToDateTime(date.get<std::string>());
    }
    store._assignedLevels = ReadByDay(Member(json, "_assignedLevels"), read.level);
    store._openedLevels = ReadByDay(Member(json, "_openedLevels"), read.progress);
    for (const Json& month : Member(json, "_completedMonths")) {
        store.OpenMonth(StoredText::ToDay(month.get<std::string>()));
    }
    store._isTutorialShown = JsonMember(json, "isTutorialShown", false);
    return store;
}

QString StoreData::ToText() const {
    Json json;
    json["_installDate"] = _installDate.ToIso();
    json["_assignedLevels"] = WriteByDay(_assignedLevels);
    json["_openedLevels"] = WriteByDay(_openedLevels);
    Json& months = json["_completedMonths"] = Json::array();
    for (const DateTime month : _completedMonths) months.push_back(StoredText::FromDay(month));
    json["isTutorialShown"] = _isTutorialShown;
    json["installDate"] = _installDate.ToIso();
    return StoredText::Write(json);
}

LevelInfoPtr StoreData::GetAssignedLevel(DateTime day) const {
    return Find(_assignedLevels, day);
}

LevelProgressPtr StoreData::GetLevelProgress(DateTime day) const {
    return Find(_openedLevels, day);
}

bool StoreData::IsDayComplete(DateTime day) const {
    const LevelProgressPtr progress = GetLevelProgress(day);
    return progress && progress->IsComplete();
}

std::vector<DateTime> StoreData::GetCompletedLevels() const {
    return CompletedBetween(DateTime::Min(), DateTime::Max());
}

std::vector<DateTime> StoreData::GetCompletedByMonth(DateTime firstDay) const {
    return CompletedBetween(firstDay, DateUtils::GetLastDayOfMonth(firstDay));
}

bool StoreData::CheckMonthCompletion(DateTime anyDay) const {
    return std::ssize(GetCompletedByMonth(DateUtils::GetFirstDayOfMonth(anyDay))) == DateUtils::DaysInMonth(anyDay);
}

bool StoreData::CheckMonthOpenning(DateTime firstDay) const {
    return std::ranges::find(_completedMonths, firstDay) != _completedMonths.end();
}

void StoreData::CloseMonth(DateTime firstDay) {
    const auto month = std::ranges::find(_completedMonths, firstDay);
    if (month != _completedMonths.end()) _completedMonths.erase(month);
}

std::vector<DateTime> StoreData::CompletedBetween(DateTime first, DateTime last) const {
    std::vector<DateTime> days;
    for (auto day = _openedLevels.lower_bound(first); day != _openedLevels.end() && day->first <= last; ++day) {
        if (day->second && day->second->IsComplete()) days.push_back(day->first);
    }
    return days;
}

} // namespace Corvane::DailyChallenge
