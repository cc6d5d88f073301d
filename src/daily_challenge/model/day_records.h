#pragma once

#include <functional>
#include <map>
#include <set>

#include "daily_challenge/model/stored_text.h"
#include "store/text_edits.h"

namespace Corvane::DailyChallenge {

// A record for each of some days, stored as one JSON object. All of it is written at every save of a game, for years of
// days, so each record's text and its place in the last writing are kept, and a writing makes anew only the records
// that may have changed: those set, given out to be changed, or still held by somebody at the last writing. Records
// that never change once made (`Changing` false) are made anew only when they are replaced.
template <class Record, bool Changing = true>
class DayRecords {
public:
    using Pointer = std::shared_ptr<Record>;

    // Throws when a day or a record cannot be understood.
    void Read(const Json& object, const std::function<Pointer(const Json&)>& read) {
        for (const auto& [day, record] : object.items())
            Set(StoredText::ToDay(day), record.is_null() ? nullptr : read(record));
    }

    // Adds the edits that turn the last writing of the object, which begins at `start` of the whole text, into the
    // object as it is now, which is then the last writing.
    void Write(qsizetype start, TextEdits& edits) {
        auto firstMoved = _entries.end(); // The first record whose place or length changes.
        bool insertedIntoEmpty = false;
        for (const DateTime day : _stale) {
            const auto entry = _entries.find(day);
            QString made = MemberText(day, entry->second.record);
            if (entry->second.position >= 0) {
                edits.Add(start + entry->second.position, entry->second.text, made);
                if (made.size() != entry->second.size && firstMoved == _entries.end()) firstMoved = entry;
            } else {
                if (firstMoved == _entries.end()) firstMoved = entry;
                const auto before = WrittenBefore(entry);
                if (before != _entries.end()) {
                    edits.Add(start + before->second.position + before->second.size, {}, u',' + made);
                } else if (_writtenCount > 0) {
                    edits.Add(start + 1, {}, made + u',');
                } else {
                    edits.Add(start + 1, {}, std::exchange(insertedIntoEmpty, true) ? u',' + made : made);
                }
            }
            entry->second.text = std::move(made);
        }
        Place(firstMoved);
        std::erase_if(_stale, [this](DateTime day) { return !Changing || _entries.at(day).record.use_count() <= 1; });
    }

    // The size of the last writing.
    qsizetype WrittenSize() const { return _writtenSize; }

    // The object as it is now, which does not count as a writing.
    void AppendTo(QString& text) const {
        text += u'{';
        for (bool first = true; const auto& [day, entry] : _entries) {
            if (!std::exchange(first, false)) text += u',';
            text += _stale.contains(day) ? MemberText(day, entry.record) : entry.text;
        }
        text += u'}';
    }

    void Set(DateTime day, Pointer record) {
        _entries[day].record = std::move(record);
        _stale.insert(day);
    }

    // Null when there is none. The caller may change it, if records change.
    Pointer Find(DateTime day) const {
        const auto found = _entries.find(day);
        if (found == _entries.end()) return nullptr;
        if (Changing) _stale.insert(day);
        return found->second.record;
    }

    std::vector<DateTime> DaysBetween(DateTime first, DateTime last, auto condition) const {
        std::vector<DateTime> days;
        for (auto day = _entries.lower_bound(first); day != _entries.end() && day->first <= last; ++day) {
            if (const Pointer& record = day->second.record; record && std::invoke(condition, record))
                days.push_back(day->first);
        }
        return days;
    }

private:
    struct Entry {
        Pointer record;
        QString text;            // As a member of the object, when it was last made.
        qsizetype position = -1; // In the last writing of the object; -1 when it was not in it.
        qsizetype size = 0;      // Of its text there.
    };
    using Entries = std::map<DateTime, Entry>;

    static QString MemberText(DateTime day, const Pointer& record) {
        return u'"' + QString::fromStdString(StoredText::FromDay(day)) +
               "\":" + StoredText::Write(record ? record->ToJson() : Json());
    }

    // The nearest record before this one that was in the last writing.
    typename Entries::const_iterator WrittenBefore(typename Entries::const_iterator entry) const {
        while (entry != _entries.begin()) {
            if ((--entry)->second.position >= 0) return entry;
        }
        return _entries.end();
    }

    // Gives the records from `first` on their places in the writing just made.
    void Place(typename Entries::iterator first) {
        if (first == _entries.end()) return;
        qsizetype position = 1;
        if (first != _entries.begin()) {
            const Entry& before = std::prev(first)->second;
            position = before.position + before.size + 1;
        }
        for (auto entry = first; entry != _entries.end(); ++entry) {
            if (entry->second.position < 0) ++_writtenCount;
            entry->second.position = position;
            entry->second.size = entry->second.text.size();
            position += entry->second.size + 1;
        }
        _writtenSize = position;
    }

    Entries _entries;
    mutable std::set<DateTime> _stale;
    size_t _writtenCount = 0;
    qsizetype _writtenSize = 2; // Of "{}", when nothing was written.
};

} // namespace Corvane::DailyChallenge
