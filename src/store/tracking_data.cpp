/*
 * Keeps prefixed integers and texts in Prefs and remembers them in two maps, one for each kind. A
 * getter asks Prefs only on the first miss; a setter writes Prefs and then the map, so that the
 * two agree, and asks for a delayed save.
 */
#include "store/tracking_data.h"

#include "store/prefs.h"

int TrackingData::GetValue(const QString& key, int defaultValue) const {
    const auto [entry, isNew] = _data.try_emplace(key);
    // The fallback is cached too: for a key not stored, GetValue("a", 5) followed by GetValue("a",
    // 7) gives 5 both times.
    if (isNew) entry->second = Prefs::Instance().GetInt(_dataPrefix + key, defaultValue);
    return entry->second;
}

void TrackingData::SetValue(const QString& key, int value) {
    if (_writesDisabled) return;
    Prefs::Instance().SetInt(_dataPrefix + key, value);
    _data[key] = value;
    SetPrefsDirty();
}

QString TrackingData::GetText(const QString& key) const {
    const auto [entry, isNew] = _dataStr.try_emplace(key);
    if (isNew) entry->second = Prefs::Instance().GetString(_dataPrefix + key);
    return entry->second;
}

void TrackingData::SetText(const QString& key, const QString& value) {
    if (_writesDisabled) return;
    Prefs::Instance().SetString(_dataPrefix + key, value);
    _dataStr[key] = value;
    SetPrefsDirty();
}

bool TrackingData::HasKey(const QString& key, bool inPrefs) const {
    return inPrefs ? Prefs::Instance().HasKey(_dataPrefix + key) : _data.contains(key) || _dataStr.contains(key);
}

void TrackingData::RemoveKey(const QString& key) {
    Prefs::Instance().DeleteKey(_dataPrefix + key);
    // One key can sit in both maps, read once as a number and once as a text, so both must forget
    // it for the next read to reach Prefs.
    _data.erase(key);
    _dataStr.erase(key);
    SetPrefsDirty();
}

QStringList TrackingData::GetKeys(const std::function<bool(const QString&)>& compare, bool strData) const {
    QStringList keys;
    const auto collect = [&](const auto& cache) {
        for (const auto& [key, value] : cache) {
            if (!compare || compare(key)) keys.append(key);
        }
    };
    strData ? collect(_dataStr) : collect(_data);
    return keys;
}

void TrackingData::SaveImmediately() {
    Prefs::Instance().Save();
}

void TrackingData::SetPrefsDirty() {
    Prefs::Instance().SaveSoon();
}
