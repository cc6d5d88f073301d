#pragma once

#include <memory>

#include <QObject>

// Adds up the time that the game has had the focus, over all sessions, and reports each half hour and hour of it.
class InAppTime {
public:
    void SetFocused(bool focused);

private:
    double SpentTimeInApp() const;
    void SendTimeSpendEvents();
    void Store();

    double _spentTimeTimestamp = 0;    // the game time at which the total would have been 0
    std::unique_ptr<QObject> _running; // owns the half-hour timer; exists while the game has the focus
};
