/*
 * Holds the daily store in memory and lays it out as JSON: a head with the install date, the
 * assigned levels, the opened levels and a tail with the collected months and the tutorial flag.
 * Write gathers the edits that lead from the last written parts to the present ones and remembers
 * the new parts, while ToText joins the same parts in the same order and leaves that memory alone.
 * Whatever changes the months or the flag must drop the cached tail, or the next text would still
 * show the old values.
 */
#include "daily_challenge/model/store_data.h"

#include "daily_challenge/model/date_utils.h"
#include "daily_challenge/model/stored_text.h"
#include "engine/frame/clock.h"

namespace Corvane::DailyChallenge {

namespace {

// Null when it is missing.
const Json& Member(const Json& object, const char* name) {
    // Static, because callers get a reference to it that must outlive this call.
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
    // A missing list arrives as null, which iterates as an empty one.
    for (const Json& month : Member(json, "_completedMonths")) {
        // Reduced to a plain day, since CheckMonthOpenning looks for an exact match.
        store.OpenMonth(StoredText::ToDay(month.get<std::string>()));
    }
    store._isTutorialShown = JsonMember(json, "isTutorialShown", false);
    return store;
}

namespace {

constexpr QStringView Between = u",\"_openedLevels\":";

} // namespace

const QString& StoreData::InstalledText() const {
    // Kept from the first use on, so the install date must be final before any text is made.
    // FromJson sets it first.
    if (_installedText.isEmpty()) _installedText = StoredText::Write(_installDate.ToIso());
    return _installedText;
}

QString StoreData::Head() const {
    return R"({"_installDate":)" + InstalledText() + R"(,"_assignedLevels":)";
}

const QString& StoreData::Tail() const {
    if (!_currentTail) {
        Json months = Json::array();
        for (const DateTime month : _completedMonths) months.push_back(StoredText::FromDay(month));
        _currentTail = R"(,"_completedMonths":)" + StoredText::Write(months) + R"(,"isTutorialShown":)" +
                       StoredText::Write(_isTutorialShown) + R"(,"installDate":)" + InstalledText() + u'}';
    }
    return *_currentTail;
}

std::optional<TextEdits> StoreData::Write() {
    TextEdits edits;
    // These offsets count in the text as last written, so they are taken before the parts below
    // record their new sizes. With a head of 60 characters and 500 of assigned levels, the opened
    // levels start at 60 + 500 + 17 = 577, where 17 is the length of Between.
    const qsizetype assignedStart = _head.size();
    const qsizetype openedStart = assignedStart + _assignedLevels.WrittenSize() + Between.size();
    const qsizetype tailStart = openedStart + _openedLevels.WrittenSize();
    edits.sizeBefore = tailStart + _tail.size();

    QString head = Head();
    edits.Add(0, _head, head);
    _head = std::move(head);
    _assignedLevels.Write(assignedStart, edits);
    _openedLevels.Write(openedStart, edits);
    edits.Add(tailStart, _tail, Tail());
    _tail = Tail();
    // The first writing has no earlier text to edit, so its edits are dropped. The parts are
    // recorded all the same, as the base for the next call.
    if (!std::exchange(_written, true)) return std::nullopt;
    return edits;
}

QString StoreData::ToText() const {
    QString text = Head();
    _assignedLevels.AppendTo(text);
    text += Between;
    _openedLevels.AppendTo(text);
    return text + Tail();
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
    // The count must reach the length of the month: in April 29 completed days are not enough, 30
    // are.
    return std::ssize(GetCompletedByMonth(DateUtils::GetFirstDayOfMonth(anyDay))) == DateUtils::DaysInMonth(anyDay);
}

bool StoreData::CheckMonthOpenning(DateTime firstDay) const {
    return std::ranges::find(_completedMonths, firstDay) != _completedMonths.end();
}

void StoreData::OpenMonth(DateTime firstDay) {
    _completedMonths.push_back(firstDay);
    _currentTail.reset();
}

void StoreData::CloseMonth(DateTime firstDay) {
    const auto month = std::ranges::find(_completedMonths, firstDay);
    // A month that is not in the list leaves it as it was.
    if (month != _completedMonths.end()) _completedMonths.erase(month);
    _currentTail.reset();
}

void StoreData::SwitchTutorial(bool needed) {
    _isTutorialShown = !needed;
    _currentTail.reset();
}

std::vector<DateTime> StoreData::CompletedBetween(DateTime first, DateTime last) const {
    return _openedLevels.DaysBetween(first, last, &IDailyLevelProgress::IsComplete);
}

} // namespace Corvane::DailyChallenge
