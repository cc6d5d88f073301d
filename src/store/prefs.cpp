/*
 * Serves settings from a map loaded once from the database and gathers changes for one later
 * write. A change alters `_values` at once and notes its key in `_changed`; for a text altered
 * only by EditString, `_unchanged` also records how much of both ends still matches the saved one.
 * Save turns these into database changes and clears both only after the write succeeds.
 */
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

// Null both for a missing key and for a value of another kind; the getters turn either into their
// fallback.
template <class T>
const T* Prefs::Find(const QString& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

// Integers are kept with 64 bits; one outside the range of int, such as 3000000000, gives the
// fallback instead of a cut value.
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
    // The value is replaced as a whole, so nothing recorded about its saved ends holds any more.
    _unchanged.erase(key);
}

namespace {

// Whether the edits were made for this text: its size, and what they remove where they say.
bool MadeFor(const QString& text, const TextEdits& edits) {
    if (text.size() != edits.sizeBefore) return false;
    qsizetype end = 0;
    for (const TextEdit& edit : edits.edits) {
        // Positions must rise without overlap, and the range is tested before `sliced`, which
        // needs it to lie inside the text.
        if (edit.position < end || edit.position > text.size() - edit.removed.size() ||
            QStringView(text).sliced(edit.position, edit.removed.size()) != edit.removed) {
            return false;
        }
        end = edit.position + edit.removed.size();
    }
    return true;
}

} // namespace

bool Prefs::EditString(const QString& key, const TextEdits& edits) {
    const auto found = _values.find(key);
    auto* text = found == _values.end() ? nullptr : std::get_if<QString>(&found->second);
    if (!text || !MadeFor(*text, edits)) return false;
    if (edits.edits.empty()) return true;
    const TextEdit& last = edits.edits.back();
    // Taken before the replacements change the size: in 10 characters, edits that remove 1 at 2
    // and 2 at 6 leave 2 untouched at each end.
    const SettingsDatabase::Unchanged unchanged{edits.edits.front().position,
                                                text->size() - last.position - last.removed.size()};
    // From the last, so that the positions before it stay where they were.
    for (auto edit = edits.edits.rbegin(); edit != edits.edits.rend(); ++edit)
        text->replace(edit->position, edit->removed.size(), edit->inserted);

    const bool wasChanged = !_changed.insert(key).second;
    const auto pending = _unchanged.find(key);
    if (pending != _unchanged.end()) {
        // Several edits since the last save keep only the ends that all of them spared: {2, 5} and
        // then {4, 3} give {2, 3}.
        pending->second = {std::min(pending->second.start, unchanged.start),
                           std::min(pending->second.end, unchanged.end)};
    } else if (!wasChanged) {
        _unchanged[key] = unchanged;
    } // Otherwise all of it goes with the next save.
    return true;
}

void Prefs::DeleteKey(const QString& key) {
    // Save then finds the key in `_changed` but not in `_values`, and so passes it on without a
    // value.
    if (_values.erase(key) > 0) _changed.insert(key);
    _unchanged.erase(key);
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : std::exchange(_values, {})) _changed.insert(key);
    _unchanged.clear();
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
        const auto unchanged = _unchanged.find(key);
        changes.push_back({key, found == _values.end() ? std::nullopt : std::optional(found->second),
                           unchanged == _unchanged.end() ? std::nullopt : std::optional(unchanged->second)});
    }
    if (!_database.Write(changes)) return false;
    _changed.clear();
    _unchanged.clear();
    return true;
}

void Prefs::SaveSoon() {
    // A running timer is not restarted, so steady calls cannot put the save off.
    if (!_pendingSave.IsActive())
        _pendingSave = Timers::After(
            &_lifetime, 1, [this] { Save(); }, TimeScale::Unscaled);
}
