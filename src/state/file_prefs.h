#pragma once

#include <map>
#include <optional>

#include <QObject>
#include <QString>

#include "engine/frame/job.h"
#include "state/level_statistic.h"

// The per-level statistics, kept in one text file of "key : value : type" entries joined by " ; ". The file is read
// at the first use and rewritten half a second after a change. While it cannot be read, nothing is written.
class FilePrefs {
public:
    explicit FilePrefs(QString path) : _path(std::move(path)) {}
    ~FilePrefs() { Save(); }

    LevelStatistic GetStat(const QString& key);
    // Takes a statistic that GetStat gave, changed.
    void SetStat(const QString& key, const LevelStatistic& statistic);
    // Writes the pending changes now. After a failure they stay pending.
    void Save();

private:
    // Values stay in their text form, so entries of the older kinds are written back as they came.
    struct Entry {
        QString value;
        QString type;
    };
    static std::optional<LevelStatistic> AsStatistic(const Entry& entry);
    // Reads the file unless it has been read. False while it cannot be: every access tries again, and the table
    // meanwhile holds only this run's changes.
    bool Load();
    // False for an entry that is not whole or not of a known kind.
    bool ReadEntry(const QString& text);

    QString _path;
    std::map<QString, Entry> _table;
    bool _loaded = false;
    bool _readFailed = false;
    bool _changed = false;
    JobHandle _pendingSave;
    QObject _lifetime;
};
