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
    _changedSpans.erase(key);
}

namespace {

// Whether the edits were made for this text: its size, and what they remove where they say.
bool MadeFor(const QString& text, const TextEdits& edits) {
    if (text.size() != edits.sizeBefore) return false;
    qsizetype end = 0;
    for (const TextEdit& edit : edits.edits) {
        if (edit.position < end || edit.position > text.size() - edit.removed.size() ||
            QStringView(text).sliced(edit.position, edit.removed.size()) != edit.removed) {
            return false;
        }
        end = edit.position + edit.removed.size();
    }
    return true;
}

// The bytes the edits add to the text in UTF-8 while every character keeps its place. Nothing when one moves, or when
// an edit cuts a pair of surrogates, whose halves would then be counted apart.
std::optional<qsizetype> BytesGrownInPlace(const QString& text, const TextEdits& edits) {
    const auto at = [&](qsizetype index) { return index >= 0 && index < text.size() ? text[index] : QChar(); };
    const auto cuts = [](QChar before, QChar after) { return before.isHighSurrogate() && after.isLowSurrogate(); };
    qsizetype grown = 0;
    for (const TextEdit& edit : edits.edits) {
        const qsizetype start = edit.position;
        const qsizetype end = start + edit.removed.size();
        const QChar first = edit.inserted.isEmpty() ? at(end) : edit.inserted.front();
        const QChar last = edit.inserted.isEmpty() ? at(start - 1) : edit.inserted.back();
        if (edit.inserted.size() != edit.removed.size() || cuts(at(start - 1), at(start)) ||
            cuts(at(end - 1), at(end)) || cuts(at(start - 1), first) || cuts(last, at(end))) {
            return std::nullopt;
        }
        grown += edit.inserted.toUtf8().size() - edit.removed.toUtf8().size();
    }
    return grown;
}

} // namespace

bool Prefs::EditString(const QString& key, const TextEdits& edits) {
    const auto found = _values.find(key);
    auto* text = found == _values.end() ? nullptr : std::get_if<QString>(&found->second);
    if (!text || !MadeFor(*text, edits)) return false;
    if (edits.edits.empty()) return true;
    const std::optional<qsizetype> grown = BytesGrownInPlace(*text, edits);
    // From the last, so that the positions before it stay where they were.
    for (auto edit = edits.edits.rbegin(); edit != edits.edits.rend(); ++edit)
        text->replace(edit->position, edit->removed.size(), edit->inserted);

    const bool wasChanged = !_changed.insert(key).second;
    const auto pending = _changedSpans.find(key);
    if (!grown || (wasChanged && pending == _changedSpans.end())) {
        _changedSpans.erase(key); // All of it goes with the next save.
        return true;
    }
    const SettingsDatabase::Span span{edits.edits.front().position,
                                      edits.edits.back().position + edits.edits.back().inserted.size()};
    if (pending == _changedSpans.end()) {
        _changedSpans[key] = {span, *grown};
    } else {
        pending->second = {{std::min(pending->second.span.from, span.from), std::max(pending->second.span.to, span.to)},
                           pending->second.bytesGrown + *grown};
    }
    return true;
}

void Prefs::DeleteKey(const QString& key) {
    if (_values.erase(key) > 0) _changed.insert(key);
    _changedSpans.erase(key);
}

void Prefs::DeleteAll() {
    for (const auto& [key, value] : std::exchange(_values, {})) _changed.insert(key);
    _changedSpans.clear();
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
        const auto span = _changedSpans.find(key);
        const bool onlySpan = span != _changedSpans.end() && span->second.bytesGrown == 0;
        changes.push_back({key, found == _values.end() ? std::nullopt : std::optional(found->second),
                           onlySpan ? std::optional(span->second.span) : std::nullopt});
    }
    if (!_database.Write(changes)) return false;
    _changed.clear();
    _changedSpans.clear();
    return true;
}

void Prefs::SaveSoon() {
    if (!_pendingSave.IsActive())
        _pendingSave = Timers::After(
            &_lifetime, 1, [this] { Save(); }, TimeScale::Unscaled);
}
