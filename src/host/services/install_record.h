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
    void Save() const;

    QString _path;
    DateTime _installed;
    std::optional<DateTime> _lastCrash;
};
