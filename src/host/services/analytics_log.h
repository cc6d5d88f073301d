#pragma once

#include "host/method_table.h"

// Writes each analytics event at once as a line of analytics.jsonl, which stays on this machine. A full file becomes
// analytics.jsonl.1, in place of the one before it.
class AnalyticsLog {
public:
    static constexpr qint64 MaxBytes = 2 << 20;

    explicit AnalyticsLog(MethodTable& methods);

private:
    void Write(const QString& event, const NativeValue& parameters);

    QString _path;
    bool _hasWarned = false;
};
