#pragma once

#include <QString>

// The pages of a settings file, edited by hand as a damaged disk or another program could leave them. The file has no
// write-ahead log beside it.
namespace SettingsFilePages {

// The number of the first page of the table or index `btree`; "sqlite_schema", the list of tables, begins the file.
int RootPage(const QString& path, const char* btree);

// Bends the table or index `btree` into a lattice: its first page points `pointers` times, and once more as its last
// child, at a page that does the same, for `levels` pages in all, and the last at what the first page held, moved to
// a page of its own. A reading that follows the pointers meets what `btree` holds `pointers + 1` to the power of
// `levels` times.
void BendIntoALattice(const QString& path, const char* btree, int levels, int pointers = 60);

} // namespace SettingsFilePages
