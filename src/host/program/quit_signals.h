#pragma once

#include <functional>

#include <QSocketNotifier>

// While it lives, SIGTERM and SIGINT become a call from the event loop, where it is safe to save the game.
// A second signal of the same kind ends the process at once. A process has one of these at a time.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onQuit);
    ~QuitSignals();

private:
    QSocketNotifier _notifier;
};
