#pragma once

#include <functional>
#include <map>

#include "daily_challenge/model/stored_text.h"

namespace Corvane::DailyChallenge {

// A record for each of some days, stored as one JSON object. All of it is written at every save of a game, for years of
// days, so the text of a record is kept for as long as nobody can have changed it. Records that never change once made
// (`Changing` false) keep their text until they are replaced.
template <class Record, bool Changing = true>
class DayRecords {
public:
    using Pointer = std::shared_ptr<Record>;

    // Throws when a day or a record cannot be understood.
    void Read(const Json& object, const std::function<Pointer(const Json&)>& read) {
        for (const auto& [day, record] : object.items())
            Set(StoredText::ToDay(day), record.is_null() ? nullptr : read(record));
    }

    void AppendTo(QString& text) const {
        if (!_text.isEmpty()) {
            text += _text;
            return;
        }
        const qsizetype start = text.size();
        bool allKept = true;
        text += u'{';
        for (const auto& [day, entry] : _entries) {
            if (entry.text.isEmpty()) {
                entry.text = u'"' + QString::fromStdString(StoredText::FromDay(day)) +
                             "\":" + StoredText::Write(entry.record ? entry.record->ToJson() : Json());
            }
            if (!text.endsWith(u'{')) text += u',';
            text += entry.text;
            if (Changing && entry.record.use_count() > 1) {
                entry.text.clear();
                allKept = false;
            }
        }
        text += u'}';
        // While nobody holds a record, the whole object stays as it is.
        if (allKept) _text = text.mid(start);
    }

    void Set(DateTime day, Pointer record) {
        _entries[day] = {std::move(record), {}};
        _text.clear();
    }

    // Null when there is none. The caller may change it, if records change.
    Pointer Find(DateTime day) const {
        const auto found = _entries.find(day);
        if (found == _entries.end()) return nullptr;
        if (Changing) {
            found->second.text.clear();
            _text.clear();
        }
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
        mutable QString text; // As a member of the object; empty when it must be written anew.
    };

    std::map<DateTime, Entry> _entries;
    mutable QString _text; // The whole object; empty when it must be put together anew.
};

} // namespace Corvane::DailyChallenge
