#pragma once

#include "host/method_table.h"
#include "host/services/install_record.h"

// Leaves a file in crashes/ for each failure that the game forwards and for a signal that killed the last run, and
// keeps only the latest ones.
class CrashReports {
public:
    static constexpr int MostReports = 20;

    CrashReports(MethodTable& methods, InstallRecord& install);

private:
    void Write(DateTime time, const QString& message, const QString& frames);

    InstallRecord& _install;
    QString _folder;
    QString _lastMessage;
};
