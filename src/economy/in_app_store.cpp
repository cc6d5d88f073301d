/*
 * Holds the economy's values in memory as one JSON object and writes the whole object to the
 * settings at each change. The constructor loads it once; reads then parse a single member's text,
 * and a Set replaces one member and saves them all.
 */
#include "economy/in_app_store.h"

#include <algorithm>

#include "base/format.h"
#include "log/d.h"
#include "store/prefs.h"

InAppStore::InAppStore(QString key) : _key(std::move(key)) {
    Prefs& prefs = Prefs::Instance();
    if (prefs.GetString(_key).isEmpty()) return;
    const auto stored = prefs.GetJson(_key);
    if (!stored) return;
    // One member that isn't a text rejects the whole object: _data stays empty, so each value
    // starts again from its default.
    if (stored->is_object() && std::all_of(stored->begin(), stored->end(), std::mem_fn(&Json::is_string))) {
        _data = *stored;
    } else {
        prefs.SetAside(_key);
    }
}

int InAppStore::Get(const char* name, int defaultValue) {
    const Json value = Read(name, defaultValue);
    if (value.is_number_integer()) return value.get<int>();
    LogUnreadable(name);
    return defaultValue;
}

DateTime InAppStore::Get(const char* name, DateTime defaultValue) {
    const Json value = Read(name, defaultValue.ToIso());
    const auto date = value.is_string() ? DateTime::FromIso(value.get<QString>()) : std::nullopt;
    if (!date) LogUnreadable(name);
    return date.value_or(defaultValue);
}

Json InAppStore::Read(const char* name, const Json& defaultValue) {
    // The first read puts the default into _data without saving it. A different default passed
    // later for that name is ignored, and the next Store writes this one out.
    if (!_data.contains(name)) _data[name] = ToJsonText(defaultValue);
    return ParseJson(_data[name].get<QString>()).value_or(Json());
}

void InAppStore::Store(const char* name, const Json& value) {
    _data[name] = ToJsonText(value);
    Prefs::Instance().SetJson(_key, _data);
}

void InAppStore::LogUnreadable(const char* name) const {
    D::LogError(D::Tag::Config, Format("Couldn't read '{0}' of {1}.", name, _key));
}
