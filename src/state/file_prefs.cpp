/*
 * Holds level statistics in a table and stores them as typed entries in one text file. The file is
 * read when GetStat or Save first needs it; SetStat only changes the table and starts a timer, so
 * changes made close together share one write. Changes made before the file was read are merged
 * into its contents by Load. While reading fails, Save gives up and leaves the file as it is.
 */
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

// Backslashes are doubled first; done last, that would also double those added before ";" and ":".
// A " : " inside a text becomes " \: " and no longer looks like a separator. Unescape works in the
// reverse order.
QString Escape(QString text) {
    return text.replace("\\", "\\\\").replace(";", "\\;").replace(":", "\\:");
}

QString Unescape(QString text) {
    return text.replace("\\;", ";").replace("\\:", ":").replace("\\\\", "\\");
}

} // namespace

std::optional<LevelStatistic> FilePrefs::AsStatistic(const Entry& entry) {
    if (entry.type == StatisticType) return LevelStatistic::FromString(entry.value);
    // Older files hold the attempts alone.
    if (entry.type == IntType || entry.type == TextType) return LevelStatistic{entry.value.toInt(), 0};
    return std::nullopt;
}

LevelStatistic FilePrefs::GetStat(const QString& key) {
    Load();
    const auto found = _table.find(key);
    if (found == _table.end()) return {};
    if (const auto statistic = AsStatistic(found->second)) return *statistic;
    D::LogError(D::Tag::Tools, Format("Statistic {0} has the type {1}", key, found->second.type));
    return {};
}

void FilePrefs::SetStat(const QString& key, const LevelStatistic& statistic) {
    // No read here: the statistic was changed from what GetStat gave, which was nothing if the file was not read.
    _table[key] = {statistic.ToString(), StatisticType};
    _changed = true;
    // A running timer is not restarted, so a steady stream of changes cannot keep putting the save
    // off.
    if (!_pendingSave.IsActive())
        _pendingSave = Timers::After(
            &_lifetime, SaveDelay, [this] { Save(); }, TimeScale::Unscaled);
}

void FilePrefs::Save() {
    // A table that was never read would replace the stored one with this run's entries alone.
    if (!_changed || !Load()) return;
    QStringList entries;
    for (const auto& [key, entry] : _table) {
        entries << QStringList{Escape(key), Escape(entry.value), entry.type}.join(PartSeparator);
    }
    // A failed write leaves _changed set, so the next save tries again.
    _changed = !Files::WriteAtomically(_path, entries.join(EntrySeparator).toUtf8());
    if (_changed) D::LogWarning(D::Tag::Tools, Format("Couldn't write the level statistics to {0}", _path));
}

bool FilePrefs::Load() {
    if (_loaded) return true;
    const Files::Contents contents = Files::ReadContents(_path);
    // A missing file is no failure: it loads as an empty table. Any other failed read is tried
    // again at the next call but logged only once.
    if (!contents.bytes && !contents.isMissing) {
        if (!std::exchange(_readFailed, true))
            D::LogWarning(D::Tag::Tools, Format("Couldn't read the level statistics from {0}", _path));
        return false;
    }
    _loaded = true;
    // Until now the table held only what this run changed, counted from no attempts and no solve.
    const std::map<QString, Entry> changed = std::exchange(_table, {});
    QString text = QString::fromUtf8(contents.bytes.value_or(QByteArray()));
    // A final line break would otherwise stick to the last entry's type and make it unknown.
    if (text.endsWith(u'\n')) text.chop(text.endsWith("\r\n") ? 2 : 1);
    bool isSound = true;
    // ReadEntry stands before the && so that the entries after a damaged one are still read.
    for (const QString& entry : text.split(EntrySeparator, Qt::SkipEmptyParts)) isSound = ReadEntry(entry) && isSound;
    // The next save writes what could be read; the whole file is kept beside it.
    if (!isSound && Files::SetAside(_path)) _changed = true;
    for (const auto& [key, entry] : changed) {
        const LevelStatistic now = AsStatistic(entry).value_or(LevelStatistic());
        const LevelStatistic stored = AsStatistic(_table[key]).value_or(LevelStatistic());
        // Attempts add up and the earlier solve wins: 3 attempts with first time 40 stored, and 2
        // with 55 from this run, give 5 and 40. A stored time of 0 yields to this run's.
        _table[key] = {
            LevelStatistic{stored.Attempts + now.Attempts, stored.TimeFirst > 0 ? stored.TimeFirst : now.TimeFirst}
                .ToString(),
            StatisticType};
    }
    return true;
}

bool FilePrefs::ReadEntry(const QString& text) {
    const QStringList parts = text.split(PartSeparator);
    if (parts.size() != PartCount) {
        D::LogWarning(D::Tag::Tools, Format("A level statistic has {0} parts: {1}", parts.size(), text));
        // With too few parts there is nothing to keep. With too many the first three are used, and
        // the file still counts as damaged.
        if (parts.size() < PartCount) return false;
    }
    Entry entry{Unescape(parts[1]), parts[2]};
    const bool isSound = parts.size() == PartCount && IsKnownType(entry.type);
    if (!IsKnownType(entry.type)) {
        D::LogError(D::Tag::Tools, "Unsupported type: " + entry.type);
        // The key stays with an empty text, which AsStatistic reads as no attempts.
        entry = {{}, TextType};
    }
    // When a key occurs twice, emplace keeps the first entry.
    _table.emplace(Unescape(parts[0]), entry);
    return isSound;
}
