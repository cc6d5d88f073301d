#include "host/services/fatal_signals.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace {

constexpr char NoteName[] = "fatal_signal.txt";

struct Watched {
    int number;
    const char* heading;
    struct sigaction usual {};
};

// A signal handler may not allocate, and has no other way to find these.
std::array<Watched, 5> watched{{{SIGSEGV, "Segmentation fault\n"},
                                {SIGBUS, "Bus error\n"},
                                {SIGILL, "Illegal instruction\n"},
                                {SIGFPE, "Arithmetic fault\n"},
                                {SIGABRT, "Aborted\n"}}};
std::array<char, PATH_MAX> notePath;
std::array<void*, 64> frames;
// The fault may be that the program's own stack is used up.
std::array<char, 64 << 10> handlerStack;

void RestoreUsualHandlers() {
    for (const Watched& signal : watched) sigaction(signal.number, &signal.usual, nullptr);
}

void LeaveNote(int number) {
    RestoreUsualHandlers();
    if (const int note = open(notePath.data(), O_WRONLY | O_CREAT | O_TRUNC, 0600); note >= 0) {
        const char* heading = std::ranges::find(watched, number, &Watched::number)->heading;
        if (write(note, heading, std::strlen(heading)) > 0)
            backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), note);
        close(note);
    }
    raise(number);
}

} // namespace

FatalSignals::FatalSignals() {
    QDir().mkpath(Paths::State());
    qstrncpy(notePath.data(), QFile::encodeName(Paths::State(NoteName)), notePath.size());
    backtrace(frames.data(), 1); // Its first call loads a library, which a handler must not do.

    // A debugging tool may have set up a stack of its own.
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
        stack = {.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = LeaveNote;
    action.sa_flags = SA_ONSTACK;
    for (Watched& signal : watched) sigaction(signal.number, &action, &signal.usual);
}

FatalSignals::~FatalSignals() {
    RestoreUsualHandlers();
}

std::optional<FatalSignals::Note> FatalSignals::TakeNote() {
    const QString path = Paths::State(NoteName);
    const auto text = Files::Read(path);
    if (!text) return std::nullopt;
    const auto seconds = static_cast<double>(QFileInfo(path).lastModified().toSecsSinceEpoch());
    QFile::remove(path);
    return Note{DateTime::FromUnixSeconds(seconds), QString::fromUtf8(*text)};
}
