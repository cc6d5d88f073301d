#include "store/prefs.h"

#include "base/format.h"
#include "engine/app_state.h"
#include "engine/frame/timers.h"
#include "log/engine_log.h"

Prefs::Prefs(const QString& path) : _database(path), _values(_database.Load()) {
    // Queued, so that it follows whatever the pause makes others write.
    AppState::Instance().PauseChanged.Connect(&_lifetime, [this](bool paused) {
        if (paused)
            Timers::After(
                &_lifetime, 0, [this] { Save(); }, TimeScale::Unscaled);
    });
}

Prefs::~Prefs() {
    Save();
}

template <class T>
const T* Prefs::Find(const QString& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Prefs::GetInt(const QString& key, int fallback) const {
    const auto* value = Find<int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

double Prefs::GetFloat(const QString& key, double fallback) const {
    const auto* value = Find<double>(key);
    return value ? *value : fallback;
}

QString Prefs::GetString(const QString& key, const QString& fallback) const {
    const auto* value = Find<QString>(key);
    return value ? *value : fallback;
}

void Prefs::Set(const QString& key, SettingValue value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    _changed.insert(key);
}

void Prefs::DeleteKey(const QString& key) {
    if (_values.erase(key) > 0) _changed.insert(key);
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : std::exchange(_values, {})) _changed.insert(key);
}

void Prefs::SetAside(const QString& key) {
    if (!HasKey(key)) return;
    const QString kept = key + "_damaged";
    Set(kept, _values.at(key));
    DeleteKey(key);
    EngineLog::Warning(Format("The stored value {0} cannot be read and was set aside as {1}", key, kept));
}

bool Prefs::Save() {
    if (_changed.empty()) return true;
    std::vector<SettingsDatabase::Change> changes;
    for (const QString& key : _changed) {
        const auto found = _values.find(key);
        changes.push_back({key, found == _values.end() ? std::nullopt : std::optional(found->second)});
    }
    if (!_database.Write(changes)) return false;
    _changed.clear();
    return true;
}

void Prefs::SaveSoon() {
    if (!_pendingSave.IsActive())
        _pendingSave = Timers::After(
            &_lifetime, 1, [this] { Save(); }, TimeScale::Unscaled);
}
