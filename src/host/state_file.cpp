#include "host/state_file.h"

#include "engine/io/files.h"
#include "log/engine_log.h"

Json StateFile::Read(const QString& path) {
    const auto bytes = Files::Read(path);
    if (!bytes) return {};
    if (auto value = ParseJson(*bytes)) return std::move(*value);
    Files::SetAside(path);
    return {};
}

void StateFile::Write(const QString& path, const Json& value) {
    if (!Files::WriteAtomically(path, ToJsonText(value).toUtf8() + '\n')) EngineLog::Warning("Cannot write " + path);
}
