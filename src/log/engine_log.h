#pragma once

#include <QString>

#include "base/signal.h"

// The unfiltered log on standard error, for what must be said even in a player's build. Main thread only.
namespace EngineLog {

enum class Type { Info, Warning, Error, Exception };

struct Entry {
    Type type;
    QString message;    // For an exception, "its type: its text".
    QString stackTrace; // For an exception, where it was caught: one "Class.Method ()" a line.
};

void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);
// Call inside a catch block. `place` reads "Class.Method".
void CurrentException(const char* place);

Signal<const Entry&>& MessageReceived();

// Runs the action; an exception that escapes it is logged and goes no further.
void Guarded(const char* place, auto&& action) {
    try {
        action();
    } catch (...) {
        CurrentException(place);
    }
}

} // namespace EngineLog
