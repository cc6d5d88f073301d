#pragma once

#include <optional>

#include <QString>

#include "base/date_time.h"

// While it lives, a signal that kills the program for a fault of its own first leaves a note with the call stack. A
// dying process can do little safely, so it is the next run that makes a report of it. A process has one of these at a
// time.
class FatalSignals {
public:
    struct Note {
        DateTime time;
        QString text;
    };

    FatalSignals();
    ~FatalSignals();
    Q_DISABLE_COPY_MOVE(FatalSignals)

    // What an earlier run left, if anything. Each note is given once.
    static std::optional<Note> TakeNote();
};
