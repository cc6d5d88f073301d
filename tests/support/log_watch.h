#pragma once

#include <QStringList>

#include "log/engine_log.h"

// Collects what the engine logs while it lives. An exception that is logged with no LogWatch alive fails the test.
class LogWatch {
public:
    LogWatch() {
        ++_alive;
        EngineLog::MessageReceived().Connect(&_lifetime, [this](const EngineLog::Entry& entry) {
            _messages.append(entry.message);
            if (entry.type == EngineLog::Type::Error || entry.type == EngineLog::Type::Exception)
                _errors.append(entry.message);
        });
    }
    ~LogWatch() { --_alive; }

    static bool AnyAlive() { return _alive > 0; }
    qsizetype Count(const QString& part) const { return _messages.filter(part).size(); }
    // What was logged as an error or an exception, in order.
    const QStringList& Errors() const { return _errors; }

private:
    static inline int _alive = 0;
    QStringList _messages;
    QStringList _errors;
    QObject _lifetime;
};
