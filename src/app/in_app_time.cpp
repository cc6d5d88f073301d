/*
 * Keeps the focused time as a start point on the game clock, saved as whole seconds through
 * Marketing when the focus goes and at each half hour.
 */
#include "app/in_app_time.h"

#include <cmath>

#include "engine/frame/clock.h"
#include "engine/frame/timers.h"
#include "marketing/marketing.h"

namespace {

constexpr double HalfHour = 1800;
constexpr double Hour = 3600;
constexpr double Tolerance = 60;

bool IsNearMultiple(double seconds, double period) {
    return std::abs(std::remainder(seconds, period)) < Tolerance;
}

} // namespace

void InAppTime::SetFocused(bool focused) {
    if (_running) Store();
    _running.reset();
    if (!focused) return;

    const int spent = Marketing::Instance().SpentTimeStamp();
    _spentTimeTimestamp = Time::Game() - spent;
    _running = std::make_unique<QObject>();
    // With 4000 seconds spent, the first check comes after 1800 - 400 = 1400 seconds, at 5400 in
    // total, which is a multiple of the half hour but not of the hour.
    Timers::Every(_running.get(), HalfHour - std::fmod(spent, HalfHour), HalfHour, [this] { SendTimeSpendEvents(); });
}

double InAppTime::SpentTimeInApp() const {
    return Time::Game() - _spentTimeTimestamp;
}

void InAppTime::SendTimeSpendEvents() {
    if (IsNearMultiple(SpentTimeInApp(), HalfHour)) Marketing::Instance().FireAutoEvent("Spent30mins");
    if (IsNearMultiple(SpentTimeInApp(), Hour)) Marketing::Instance().FireAutoEvent("Spent60mins");
    Store();
}

void InAppTime::Store() {
    Marketing::Instance().SetSpentTimeStamp(static_cast<int>(SpentTimeInApp()));
}
