#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "base/date_time.h"

// Steps the frame loop at its target rate, by the machine's clocks.
class RealTimeDriver {
public:
    RealTimeDriver();

    static DateTime SystemTime();

private:
    void Step();

    QTimer _timer;
    QElapsedTimer _sinceStart;
    qint64 _lastStep = 0;
};
