/*
 * Reads the time and draws random numbers from the one FrameLoop, which must exist before any call
 * here.
 */
#include "engine/frame/clock.h"

#include "engine/frame/frame_loop.h"

double Time::Game() {
    return FrameLoop::Instance().Times().game;
}
double Time::Delta() {
    return FrameLoop::Instance().Times().gameDelta;
}
double Time::Real() {
    return FrameLoop::Instance().Times().real;
}
double Time::UnscaledDelta() {
    return FrameLoop::Instance().Times().realDelta;
}
DateTime Time::Now() {
    return FrameLoop::Instance().Times().local;
}
DateTime Time::UtcNow() {
    return FrameLoop::Instance().Times().utc;
}
DateTime Time::Today() {
    return Now().Date();
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    FrameLoop::Instance().SetTargetFrameRate(framesPerSecond);
}
int Time::TargetFrameRate() {
    return FrameLoop::Instance().TargetFrameRate();
}

int Random::Range(int min, int max) {
    // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    // An empty range returns early and draws nothing, so the generator's sequence does not move
    // on.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(FrameLoop::Instance().Generator());
}

double Random::Range(double min, double max) {
    return max <= min ? min : std::uniform_real_distribution(min, max)(FrameLoop::Instance().Generator());
}
