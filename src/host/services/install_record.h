#pragma once

#include <optional>

#include "base/date_time.h"
#include "host/method_table.h"

// Remembers when the game was first started on this data folder, and when it last crashed.
class InstallRecord {
public:
    explicit InstallRecord(MethodTable& methods);

    void NoteCrash(DateTime time);

private:
    // False when the file is there but could not be read; the next save tries again.
    bool Load();
    void Save();

    QString _path;
    DateTime _installed;
    std::optional<DateTime> _lastCrash;
    bool _isRead = false;
    bool _hasInstallDate = false;
};
