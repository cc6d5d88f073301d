#include "state/file_prefs.h"

#include <QStringList>

#include "base/format.h"
#include "engine/frame/timers.h"
#include "engine/io/files.h"
#include "log/d.h"

namespace {

constexpr auto EntrySeparator = " ; ";
constexpr auto PartSeparator = " : ";
constexpr int PartCount = 3;
constexpr double SaveDelay = 0.5;

constexpr auto StatisticType = "ls";
constexpr auto TextType = "System.String";
constexpr auto IntType = "System.Int32";

bool IsKnownType(const QString& type) {
    return QStringList{StatisticType, TextType, IntType, "System.Boolean", "System.Single", "System.Int64"}.contains(
        type);
}

QString Escape(QString text) {
    return text.replace("\\", "\\\\").replace(";", "\\;").replace(":", "\\:");
}

QString Unescape(QString text) {
    return text.replace("\\;", ";").replace("\\:", ":").replace("\\\\", "\\");
}

} // namespace

LevelStatistic FilePrefs::GetStat(const QString& key) {
    LoadOnce();
    const auto found = _table.find(key);
    if (found == _table.end()) return {};
    const Entry& entry = found->second;
    if (entry.type == StatisticType) return LevelStatistic::FromString(entry.value);
    // Older files hold the attempts alone.
    if (entry.type == IntType || entry.type == TextType) return {entry.value.toInt(), 0};
    D::LogError(D::Tag::Tools, Format("Statistic {0} has the type {1}", key, entry.type));
    return {};
}

void FilePrefs::SetStat(const QString& key, const LevelStatistic& statistic) {
    LoadOnce();
    _table[key] = {statistic.ToString(), StatisticType};
    _changed = true;
    if (!_pendingSave.IsActive())
        _pendingSave = Timers::After(
            &_lifetime, SaveDelay, [this] { Save(); }, TimeScale::Unscaled);
}

void FilePrefs::Save() {
    if (!_changed) return;
    QStringList entries;
    for (const auto& [key, entry] : _table) {
        entries << QStringList{Escape(key), Escape(entry.value), entry.type}.join(PartSeparator);
    }
    _changed = !Files::WriteAtomically(_path, entries.join(EntrySeparator).toUtf8());
    if (_changed) D::LogWarning(D::Tag::Tools, Format("Couldn't write the level statistics to {0}", _path));
}

void FilePrefs::LoadOnce() {
    if (std::exchange(_loaded, true)) return;
    QString text = QString::fromUtf8(Files::Read(_path).value_or(QByteArray()));
    if (text.endsWith(u'\n')) text.chop(text.endsWith("\r\n") ? 2 : 1);
    bool isSound = true;
    for (const QString& entry : text.split(EntrySeparator, Qt::SkipEmptyParts)) isSound = ReadEntry(entry) && isSound;
    // The next save writes what could be read; the whole file is kept beside it.
    if (!isSound && Files::SetAside(_path)) _changed = true;
}

bool FilePrefs::ReadEntry(const QString& text) {
    const QStringList parts = text.split(PartSeparator);
    if (parts.size() != PartCount) {
        D::LogWarning(D::Tag::Tools, Format("A level statistic has {0} parts: {1}", parts.size(), text));
        if (parts.size() < PartCount) return false;
    }
    Entry entry{Unescape(parts[1]), parts[2]};
    const bool isSound = parts.size() == PartCount && IsKnownType(entry.type);
    if (!IsKnownType(entry.type)) {
        D::LogError(D::Tag::Tools, "Unsupported type: " + entry.type);
        entry = {{}, TextType};
    }
    _table.emplace(Unescape(parts[0]), entry);
    return isSound;
}
