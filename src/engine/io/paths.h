#pragma once

#include <QString>

// Where the game keeps things. Each gives the folder, or the path of `name` in it; none creates anything.
namespace Paths {

// The player's progress and the installed packages.
QString Data(const QString& name = {});
// Logs, reports and caches of the host.
QString State(const QString& name = {});
QString Config(const QString& name = {});
// The read-only files that come with the program.
QString Share(const QString& name = {});

} // namespace Paths
