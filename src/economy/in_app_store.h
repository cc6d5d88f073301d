#pragma once

#include "base/date_time.h"
#include "base/json.h"

// The economy's own few stored values. They share one settings key: a JSON object whose members are texts, each the
// JSON of one value. A value that is missing or unreadable reads as its default; every write stores them all.
class InAppStore {
public:
    explicit InAppStore(QString key);

    int Get(const char* name, int defaultValue);
    DateTime Get(const char* name, DateTime defaultValue);
    void Set(const char* name, int value) { Store(name, value); }
    void Set(const char* name, DateTime value) { Store(name, value.ToIso()); }

private:
    Json Read(const char* name, const Json& defaultValue);
    void Store(const char* name, const Json& value);
    void LogUnreadable(const char* name) const;

    QString _key;
    Json _data = Json::object();
};
