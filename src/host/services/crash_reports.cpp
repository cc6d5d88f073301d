#include "host/services/crash_reports.h"

#include <cstdlib>

#include <QDir>

#include "base/format.h"
#include "engine/frame/clock.h"
#include "engine/io/paths.h"
#include "host/services/fatal_signals.h"
#include "host/state_file.h"

namespace {

constexpr qsizetype LongestMessage = 16'000;

} // namespace

CrashReports::CrashReports(MethodTable& methods, InstallRecord& install)
    : _install(install), _folder(Paths::State("crashes")) {
    methods.Add(NativeClass::CrashForwarding, "LogException", [this](const QString& message, const QString& frames) {
        Write(Time::UtcNow(), message, frames, false);
    });
    methods.Add(NativeClass::AppUtilities, "ForceCrash", [] { std::abort(); });
    if (const auto note = FatalSignals::TakeNote()) {
        // Only a run that died is a crash; a failure that the game caught and forwarded let it go on.
        _install.NoteCrash(note->time);
        Write(note->time, note->text, {}, true);
    }
}

void CrashReports::Write(DateTime time, const QString& message, const QString& frames, bool fatal) {
    // A failure that comes back in every frame is worth one report.
    if (std::exchange(_lastMessage, message) == message) return;

    const QDir folder(_folder);
    QStringList reports = folder.entryList({"crash-*.json"}, QDir::Files, QDir::Name);
    const qint64 number =
        reports.isEmpty() ? 1 : reports.last().section('-', 1).section('.', 0, 0).toUInt() + qint64{1};
    StateFile::Write(folder.filePath(Format("crash-{0:000000}.json", number)),
                     {{"time", time.ToIso()},
                      {"fatal", fatal},
                      {"message", message.left(LongestMessage)},
                      {"frames", ParseJson(frames).value_or(Json::array())}});
    while (reports.size() >= MostReports) QFile::remove(folder.filePath(reports.takeFirst()));
}
