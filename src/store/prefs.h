#pragma once

#include <set>
#include <unordered_map>

#include <QObject>

#include "base/json.h"
#include "base/singleton.h"
#include "engine/frame/job.h"
#include "store/settings_database.h"
#include "store/text_edits.h"

// The settings store: integers, fractions and texts by key. It is read once and served from memory; changes reach the
// disk with the next Save, and at the latest when the app pauses or the store is destroyed.
// A value read as another kind than it was stored gives the fallback.
class Prefs : public Singleton<Prefs> {
public:
    explicit Prefs(const QString& path);
    ~Prefs();

    bool HasKey(const QString& key) const { return _values.contains(key); }
    int GetInt(const QString& key, int fallback = 0) const;
    double GetFloat(const QString& key, double fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;

    void SetInt(const QString& key, int value) { Set(key, int64_t{value}); }
    void SetFloat(const QString& key, double value) { Set(key, value); }
    void SetString(const QString& key, const QString& value) { Set(key, value); }
    // For a long text that changes in few places: only the edited parts are compared, and only the stored pieces around
    // them are written. False, changing nothing, when the key holds no text of the size the edits were made for, or one
    // that does not read their `removed` where they say.
    bool EditString(const QString& key, const TextEdits& edits);
    void DeleteKey(const QString& key);
    void DeleteAll();

    // The stored JSON text as a T. Nothing when there is none, or when it cannot be read: then it is set aside.
    template <class T = Json>
    std::optional<T> GetJson(const QString& key) {
        if (!HasKey(key)) return std::nullopt;
        try {
            if (const auto json = ParseJson(GetString(key))) return json->template get<T>();
        } catch (const std::exception&) { // Set aside below, like a text that is no JSON at all.
        }
        SetAside(key);
        return std::nullopt;
    }
    void SetJson(const QString& key, const Json& value) { SetString(key, ToJsonText(value)); }
    // Moves a value that cannot be understood to the key + "_damaged", and says so in the log.
    void SetAside(const QString& key);

    // Writes the changed keys in one transaction. A failure is logged, and the keys go with the next save.
    bool Save();
    // Saves one second after the first of a burst of calls.
    void SaveSoon();

private:
    void Set(const QString& key, SettingValue value);
    template <class T>
    const T* Find(const QString& key) const;

    SettingsDatabase _database;
    std::unordered_map<QString, SettingValue> _values;
    std::set<QString> _changed;
    // Of the changed texts that were only edited since the last save: how much of each is as saved.
    std::unordered_map<QString, SettingsDatabase::Unchanged> _unchanged;
    JobHandle _pendingSave;
    QObject _lifetime;
};
