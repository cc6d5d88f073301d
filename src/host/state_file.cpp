/*
 * Reads and writes the host's small JSON files and logs failures instead of throwing them at the
 * caller. An empty optional means "could not be read", which lets a caller hold back from
 * overwriting content it has not seen.
 */
#include "host/state_file.h"

#include "engine/io/files.h"
#include "log/engine_log.h"

std::optional<Json> StateFile::Read(const QString& path) {
    const Files::Contents contents = Files::ReadContents(path);
    if (!contents.bytes) {
        if (contents.isMissing) return Json();
        EngineLog::Warning("Cannot read " + path);
        return std::nullopt;
    }
    if (auto value = ParseJson(*contents.bytes)) return std::move(*value);
    Files::SetAside(path);
    return Json();
}

void StateFile::Write(const QString& path, const Json& value) {
    if (!Files::WriteAtomically(path, ToJsonText(value).toUtf8() + '\n')) EngineLog::Warning("Cannot write " + path);
}
