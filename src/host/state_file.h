#pragma once

#include <optional>

#include "base/json.h"

// The small JSON files in which the host keeps things from one run to the next. The game can do without any of them.
namespace StateFile {

// Null when there is no such file. One that is not JSON is set aside and reads as null too. Nothing when the file is
// there but could not be read: it is left as it is.
std::optional<Json> Read(const QString& path);
// A failure is logged.
void Write(const QString& path, const Json& value);

} // namespace StateFile
