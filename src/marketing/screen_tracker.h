#pragma once

#include <QObject>
#include <QString>

#include "engine/frame/job.h"

// Remembers which screen an action came from, and tells the advertising side which screen is active.
class ScreenTracker {
public:
    // The name under which analytics knows a screen. Names that are such already stay as they are.
    static QString AnalyticsName(const QString& screenName);
    static void Report(const QString& screenName);
    // Of several screens passed through in one go, only the last is reported.
    void ReportSoon(const QString& screenName);

    QString Origin() const { return _screenFromForced.isEmpty() ? _screenFrom : _screenFromForced; }
    void SetOrigin(const QString& screenName) { _screenFrom = screenName; }
    void ForceOrigin(const QString& screenName) { _screenFromForced = screenName; }

private:
    QString _screenFrom;
    QString _screenFromForced;
    JobHandle _pendingReport;
    QObject _lifetime;
};
