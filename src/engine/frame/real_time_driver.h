#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "base/date_time.h"

// Steps the frame loop at its target rate, by the machine's clocks. While nothing is drawn and the player does nothing
// it dozes at a lower rate, because merely waking up sixty times a second shows on a battery.
class RealTimeDriver : public QObject {
public:
    RealTimeDriver();

    static DateTime SystemTime();

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    void Step();
    void Wake();

    QTimer _timer;
    QElapsedTimer _sinceStart;
    QElapsedTimer _sinceActivity;
    qint64 _lastStep = 0;
    bool _dozes = false;
};
