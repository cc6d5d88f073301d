#pragma once

#include <QObject>

#include "base/signal.h"

// The app-wide tick, once per second of game time.
class SecondTicker {
public:
    SecondTicker();

    Signal<> Tick;

private:
    QObject _lifetime;
};
