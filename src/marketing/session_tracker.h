#pragma once

#include <optional>

#include <QString>

#include "base/date_time.h"

class TrackingData;

// Keeps the moments at which the player came and left, and the streak of days on which they played.
class SessionTracker {
public:
    // What coming to the app meant.
    struct Arrival {
        bool isFirstEver = false;
        std::optional<DateTime> previousStart;
        // The event that the streak has earned, if any.
        QString streakEvent;
    };

    explicit SessionTracker(TrackingData& data) : _data(data) {}

    void RecordLeaving();
    // Notes how long the player was away, and answers whether that is long enough to start afresh.
    bool MeasureAbsence();
    Arrival AdvanceStreak();
    void RecordArrival();

    int DaysFromLastSession() const { return _daysFromLastSession; }

private:
    std::optional<DateTime> StoredMoment(const char* key) const;
    void StoreNow(const char* key);
    QString CountNextDay();

    TrackingData& _data;
    int _daysFromLastSession = 0;
};
