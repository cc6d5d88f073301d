#pragma once

#include "host/method_table.h"
#include "host/services/install_record.h"

// Leaves a file in crashes/ for each failure that the game forwards and for a signal that killed the last run, and
// keeps only the latest ones. Only the killed run is a crash that the install record keeps the time of; a forwarded
// failure is marked as not fatal.
class CrashReports {
public:
    static constexpr int MostReports = 20;

    CrashReports(MethodTable& methods, InstallRecord& install);

private:
    void Write(DateTime time, const QString& message, const QString& frames, bool fatal);

    InstallRecord& _install;
    QString _folder;
    QString _lastMessage;
};
