#pragma once

#include <optional>

#include "base/date_time.h"
#include "base/json.h"

// What is remembered of one event besides its levels: flags, counts and dates by name. They are stored as one JSON
// object of texts, each the JSON of its value. A value that cannot be read counts as absent.
class EventDataStore {
public:
    explicit EventDataStore(const QString& progressKey) : _key("seasonal_event_data_" + progressKey) {}

    int GetInt(const char* name) const;
    void SetInt(const char* name, int value) { Set(name, value); }
    bool GetFlag(const char* name) const { return GetInt(name) > 0; }
    void SetFlag(const char* name, bool value) { Set(name, value ? 1 : 0); }
    DateTime GetDate(const char* name, DateTime fallback = {}) const;
    void SetDate(const char* name, DateTime value) { Set(name, value.ToIso()); }

private:
    Json& Values() const;
    Json Get(const char* name) const;
    void Set(const char* name, const Json& value);

    QString _key;
    mutable std::optional<Json> _values; // read on first use
};
