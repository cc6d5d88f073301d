/*
 * Turns a repeating timer, bound to `_lifetime`, into Tick signals.
 */
#include "state/second_ticker.h"

#include "engine/frame/timers.h"

SecondTicker::SecondTicker() {
    Timers::Every(&_lifetime, 0, 1, [this] { Tick.Emit(); });
}
