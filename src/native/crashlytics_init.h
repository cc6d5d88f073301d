#pragma once

#include <utility>
#include <vector>

#include <QObject>
#include <QString>

struct StackFrame {
    QString className;
    QString method;
    QString file;
    int line = 0;

    bool operator==(const StackFrame&) const = default;
};

// While it lives, every exception that reaches the engine's log goes to the device's crash reporter as a non-fatal
// report with a readable stack. Errors and warnings do not.
class CrashlyticsInit {
public:
    CrashlyticsInit();

    // The exception's name and its reason, on either side of the first colon.
    static std::pair<QString, QString> GetMessageParts(const QString& message);
    // The first line decides whether frames carry a file and a line number; lines of another form are skipped.
    static std::vector<StackFrame> ParseStackTraceString(const QString& stackTrace);

private:
    static void RecordCustomException(const QString& name, const QString& reason, const QString& stackTrace);

    QObject _lifetime;
};
