/*
 * The signal handler only adds to an eventfd; a notifier on that descriptor then runs the callback
 * from the event loop, once.
 */
#include "host/program/quit_signals.h"

#include <csignal>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// A signal handler has no other way to find it.
volatile std::sig_atomic_t wakeUp = -1;

void Handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit) : _notifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read) {
    wakeUp = static_cast<int>(_notifier.socket());
    QObject::connect(&_notifier, &QSocketNotifier::activated, [this, onQuit = std::move(onQuit)] {
        // The counter is never read, so the descriptor stays readable and would fire again.
        _notifier.setEnabled(false);
        onQuit();
    });
    Handle([](int) { eventfd_write(wakeUp, 1); });
}

QuitSignals::~QuitSignals() {
    // The handlers go first, or one could write to a closed descriptor.
    Handle(SIG_DFL);
    _notifier.setEnabled(false);
    close(wakeUp);
}
