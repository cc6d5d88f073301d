#pragma once

#include <cstdint>
#include <map>

#include <QByteArray>
#include <QString>

// The pages of a settings file, edited by hand as a damaged disk or another program could leave them. The file has no
// write-ahead log beside it.
namespace SettingsFilePages {

// The number of the first page of the table or index `btree`; "sqlite_schema", the list of tables, begins the file.
int RootPage(const QString& path, const char* btree);

// Numbers as the file stores them: big-endian, and a varint of up to nine bytes at `at`, which it moves past.
int TwoBytes(const unsigned char* at);
int FourBytes(const unsigned char* at);
void SetTwoBytes(unsigned char* at, int value);
void SetFourBytes(unsigned char* at, int value);
int64_t Varint(const unsigned char* bytes, int& at);

// Of a file with pages of 4096 bytes, the table whose first page is `page`, as a reading that follows its pointers
// meets it: how often it meets each rowid. The pointers must not go round in a circle.
std::map<int64_t, int> RowidsMet(const QByteArray& file, int page);

// Bends the table or index `btree` into a lattice: its first page points `pointers` times, and once more as its last
// child, at a page that does the same, for `levels` pages in all, and the last at what the first page held, moved to
// a page of its own. A reading that follows the pointers meets what `btree` holds `pointers + 1` to the power of
// `levels` times.
void BendIntoALattice(const QString& path, const char* btree, int levels, int pointers = 60);

} // namespace SettingsFilePages
