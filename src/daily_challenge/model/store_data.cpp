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

} // namespace

StoreData::StoreData() : _installDate(Time::Now()) {}

StoreData StoreData::FromJson(const Json& json, const Readers& read) {
    if (!json.is_object()) throw std::invalid_argument("The daily store is no object");
    StoreData store;
    if (const Json& date = Member(json, "_installDate"); !date.is_null()) {
        store._installDate = StoredText::ToDateTime(date.get<std::string>());
    }
    store._assignedLevels.Read(Member(json, "_assignedLevels"), read.level);
    store._openedLevels.Read(Member(json, "_openedLevels"), read.progress);
    for (const Json& month : Member(json, "_completedMonths")) {
        store.OpenMonth(StoredText::ToDay(month.get<std::string>()));
    }
    store._isTutorialShown = JsonMember(json, "isTutorialShown", false);
    return store;
}

QString StoreData::ToText() const {
    Json months = Json::array();
    for (const DateTime month : _completedMonths) months.push_back(StoredText::FromDay(month));
    const QString installed = StoredText::Write(_installDate.ToIso());

    QString text;
    text.reserve(_lastTextLength + 64);
    text += R"({"_installDate":)" + installed + R"(,"_assignedLevels":)";
    _assignedLevels.AppendTo(text);
    text += R"(,"_openedLevels":)";
    _openedLevels.AppendTo(text);
    text += R"(,"_completedMonths":)" + StoredText::Write(months) + R"(,"isTutorialShown":)" +
            StoredText::Write(_isTutorialShown) + R"(,"installDate":)" + installed + u'}';
    _lastTextLength = text.size();
    return text;
}

LevelInfoPtr StoreData::GetAssignedLevel(DateTime day) const {
    return _assignedLevels.Find(day);
}

LevelProgressPtr StoreData::GetLevelProgress(DateTime day) const {
    return _openedLevels.Find(day);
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
    return _openedLevels.DaysBetween(first, last, &IDailyLevelProgress::IsComplete);
}

} // namespace Corvane::DailyChallenge
