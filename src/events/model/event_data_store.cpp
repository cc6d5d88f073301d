/*
 * Keeps an event's small values in one JSON object, held in memory and written through to Prefs.
 * Values loads it once; the typed accessors go through Get, which decodes one member, and Set,
 * which encodes and saves it.
 */
#include "events/model/event_data_store.h"

#include "store/prefs.h"

int EventDataStore::GetInt(const char* name) const {
    const Json value = Get(name);
    return value.is_number_integer() ? value.get<int>() : 0;
}

DateTime EventDataStore::GetDate(const char* name, DateTime fallback) const {
    const Json value = Get(name);
    return value.is_string() ? DateTime::FromIso(value.get<QString>()).value_or(fallback) : fallback;
}

Json& EventDataStore::Values() const {
    if (!_values) {
        _values = Prefs::Instance().GetJson(_key).value_or(Json::object());
        if (!_values->is_object()) {
            // Must come before the next Set, which writes a new object under the same key.
            Prefs::Instance().SetAside(_key);
            _values = Json::object();
        }
    }
    return *_values;
}

Json EventDataStore::Get(const char* name) const {
    const QString text = JsonMember<QString>(Values(), name);
    return text.isEmpty() ? Json() : ParseJson(text).value_or(Json());
}

void EventDataStore::Set(const char* name, const Json& value) {
    // Setting an unchanged value costs no write.
    if (Get(name) == value) return;
    Values()[name] = value.dump();
    Prefs::Instance().SetJson(_key, Values());
    Prefs::Instance().SaveSoon();
}
