#pragma once

#include <map>

#include <QObject>
#include <QString>

#include "engine/frame/job.h"
#include "state/level_statistic.h"

// The per-level statistics, kept in one text file of "key : value : type" entries joined by " ; ". The file is read
// at the first use and rewritten half a second after a change.
class FilePrefs {
public:
    explicit FilePrefs(QString path) : _path(std::move(path)) {}
    ~FilePrefs() { Save(); }

    LevelStatistic GetStat(const QString& key);
    void SetStat(const QString& key, const LevelStatistic& statistic);
    // Writes the pending changes now. After a failure they stay pending.
    void Save();

private:
    // Values stay in their text form, so entries of the older kinds are written back as they came.
    struct Entry {
        QString value;
        QString type;
    };
    void LoadOnce();
    // False for an entry that is not whole or not of a known kind.
    bool ReadEntry(const QString& text);

    QString _path;
    std::map<QString, Entry> _table;
    bool _loaded = false;
    bool _changed = false;
    JobHandle _pendingSave;
    QObject _lifetime;
};
