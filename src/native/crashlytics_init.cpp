/*
 * Turns exceptions in the engine's log into reports for the device. The constructor connects to
 * the log; the message of an exception is split into name and reason, its stack text is parsed
 * into frames, and all of it goes out in one native call.
 */
#include "native/crashlytics_init.h"

#include <QRegularExpression>

#include "log/d.h"
#include "log/engine_log.h"
#include "native/native_calls.h"

namespace {

bool MatchesOnce(const QRegularExpression& pattern, const QString& line) {
    auto matches = pattern.globalMatch(line);
    // The comma steps over the first match, after which there must be no second.
    return matches.hasNext() && (matches.next(), !matches.hasNext());
}

StackFrame FrameOf(const QRegularExpressionMatch& match) {
    StackFrame frame{match.captured("class"), match.captured("method"), match.captured("file"),
                     match.captured("line").toInt()};
    if (frame.file.isEmpty() || frame.file == "<filename unknown>") frame.file = frame.className;
    return frame;
}

} // namespace

CrashlyticsInit::CrashlyticsInit() {
    EngineLog::MessageReceived().Connect(&_lifetime, [](const EngineLog::Entry& entry) {
        if (entry.type != EngineLog::Type::Exception) return;
        try {
            const auto [name, reason] = GetMessageParts(entry.message);
            RecordCustomException(name, reason, entry.stackTrace);
        } catch (const std::exception& failure) {
            // This runs inside the frame loop's last line of defence: thrown on, it would end the game.
            D::LogError(D::Tag::Modules, "Log handling error.", &failure);
        }
    });
}

std::pair<QString, QString> CrashlyticsInit::GetMessageParts(const QString& message) {
    const qsizetype colon = message.indexOf(':');
    // Only the first colon splits: "IOException: disk: full" gives "IOException" and "disk: full".
    if (colon < 0) return {"Exception", message};
    return {message.left(colon).trimmed(), message.mid(colon + 1).trimmed()};
}

std::vector<StackFrame> CrashlyticsInit::ParseStackTraceString(const QString& stackTrace) {
    // The class runs to the last dot before the method: "Game.Board.Drop (Int32 x)" gives
    // "Game.Board" and "Drop".
    static const QRegularExpression withoutFile(R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\))");
    // Followed by " (at Assets/Board.cs:42)", the same frame also gives "Board.cs" and 42.
    static const QRegularExpression withFile(withoutFile.pattern() + R"( .*[/|\\](?<file>.+):(?<line>\d+))");

    const QStringList lines = stackTrace.split('\n');
    const QRegularExpression& pattern = MatchesOnce(withFile, lines.first()) ? withFile : withoutFile;
    // Even an empty trace splits into one line, so first() is valid; that line matches neither
    // pattern.
    if (!MatchesOnce(pattern, lines.first())) return {};

    std::vector<StackFrame> frames;
    for (const QString& line : lines) {
        if (const auto match = pattern.match(line); match.hasMatch()) frames.push_back(FrameOf(match));
    }
    return frames;
}

void CrashlyticsInit::RecordCustomException(const QString& name, const QString& reason, const QString& stackTrace) {
    Json frames = Json::array();
    for (const StackFrame& frame : ParseStackTraceString(stackTrace)) {
        frames.push_back(
            {{"class", frame.className}, {"method", frame.method}, {"file", frame.file}, {"line", frame.line}});
    }
    // The whole trace goes along as text, so lines that the parser skipped are still in the
    // report.
    Native::Call(NativeClass::CrashForwarding, "LogException",
                 {QString(name + " : " + reason + ". " + stackTrace), ToJsonText(frames)});
}
