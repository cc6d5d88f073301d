#pragma once

#include <map>

#include <QSet>
#include <QStringList>

#include "base/format.h"
#include "engine/io/native_port.h"

// Stands in for the device while it lives: notes each call and gives the answers that the test has laid out.
class RecordingHost : public NativeHost {
public:
    RecordingHost() { NativePort::Instance().SetHost(this); }
    ~RecordingHost() override { NativePort::Instance().SetHost(nullptr); }

    // By method, or by a whole call as it is noted but without its class. Any other call gives nothing.
    std::map<QString, NativeValue> results;
    QSet<QString> failing;

    // The calls since the last time, as `Class.Method('text', 1, True, none)`.
    QStringList TakeCalls() { return std::exchange(_calls, {}); }

    NativeValue Call(const NativeCall& call) override {
        QStringList arguments;
        for (const NativeValue& argument : call.arguments) {
            arguments.append(std::visit([](const auto& value) { return Describe(value); }, argument));
        }
        const QString whole = call.method + '(' + arguments.join(", ") + ')';
        _calls.append(call.className.section('.', -1) + '.' + whole);
        if (failing.contains(call.method)) throw std::runtime_error("the device refused");
        return results.contains(whole) ? results[whole] : results[call.method];
    }

private:
    static QString Describe(std::monostate) { return "none"; }
    static QString Describe(const QString& text) { return '\'' + text + '\''; }
    static QString Describe(auto number) { return Format("{0}", number); }

    QStringList _calls;
};
