#include "support/settings_file_pages.h"

#include <string_view>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/io/files.h"

namespace SettingsFilePages {

int RootPage(const QString& path, const char* btree) {
    if (std::string_view(btree) == "sqlite_schema") return 1;
    int root = 0;
    sqlite3* connection = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(path), &connection), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, btree, -1, SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) root = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    EXPECT_GT(root, 1);
    return root;
}

int TwoBytes(const unsigned char* at) {
    return at[0] << 8 | at[1];
}
int FourBytes(const unsigned char* at) {
    return TwoBytes(at) << 16 | TwoBytes(at + 2);
}
void SetTwoBytes(unsigned char* at, int value) {
    at[0] = static_cast<unsigned char>(value >> 8);
    at[1] = static_cast<unsigned char>(value);
}
void SetFourBytes(unsigned char* at, int value) {
    SetTwoBytes(at, value >> 16);
    SetTwoBytes(at + 2, value & 0xffff);
}
int64_t Varint(const unsigned char* bytes, int& at) {
    int64_t value = 0;
    while (bytes[at] & 0x80) value = value << 7 | (bytes[at++] & 0x7f);
    return value << 7 | bytes[at++];
}

std::map<int64_t, int> RowidsMet(const QByteArray& file, int page) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData()) + off_t{4096} * (page - 1);
    std::map<int64_t, int> met;
    const bool leaf = bytes[0] == 0x0d;
    EXPECT_TRUE(leaf || bytes[0] == 0x05) << "page " << page;
    const auto meet = [&](int child) {
        for (const auto& [row, times] : RowidsMet(file, child)) met[row] += times;
    };
    for (int cell = 0; cell < TwoBytes(bytes + 3); ++cell) {
        int at = TwoBytes(bytes + (leaf ? 8 : 12) + 2 * cell);
        if (!leaf) {
            meet(FourBytes(bytes + at));
            continue;
        }
        // A leaf's cell is its payload's size, then its rowid.
        Varint(bytes, at);
        ++met[Varint(bytes, at)];
    }
    if (!leaf) meet(FourBytes(bytes + 8));
    return met;
}

namespace {

// An entry of an index's page, which an interior page of the index holds too: its size, then its record.
QByteArray FirstEntry(const unsigned char* page) {
    const bool leaf = page[0] == 0x0a;
    const unsigned char* entry = page + TwoBytes(page + (leaf ? 8 : 12)) + (leaf ? 0 : 4);
    int at = 0;
    const auto size = static_cast<int>(Varint(entry, at));
    return QByteArray(reinterpret_cast<const char*>(entry), at + size);
}

} // namespace

void BendIntoALattice(const QString& path, const char* btree, int levels, int pointers) {
    const int root = RootPage(path, btree);
    QByteArray file = *Files::Read(path);
    // The header gives 1 for the largest size, of 65536 bytes.
    const int stored = TwoBytes(reinterpret_cast<const unsigned char*>(file.constData()) + 16);
    const int size = stored == 1 ? 65536 : stored;
    const auto bytes = [&](int page) {
        return reinterpret_cast<unsigned char*>(file.data()) + static_cast<qsizetype>(size) * (page - 1);
    };
    const auto add = [&](const QByteArray& page) {
        file.append(page);
        return static_cast<int>(file.size() / size);
    };
    // The first page begins with the file's header, and its own after that; every other page begins with its own.
    const auto header = [](int page) { return page == 1 ? 100 : 0; };
    int child = add(file.mid(static_cast<qsizetype>(size) * (root - 1), size));
    if (root == 1) {
        // A leaf's header of eight bytes and the places of its cells; where the cells stand stays as it was.
        unsigned char* leaf = bytes(child);
        std::copy_n(leaf + 100, 8 + 2 * TwoBytes(leaf + 103), leaf);
    }
    const unsigned char kind = bytes(child)[0];
    const bool table = kind == 0x0d || kind == 0x05;
    // An interior cell is its child's number, then for a table a rowid and for an index an entry.
    const QByteArray key = table ? QByteArray(1, '\x01') : FirstEntry(bytes(child));
    ASSERT_LT(pointers * (6 + key.size()), size - 12 - header(root));
    for (int level = 1; level <= levels; ++level) {
        const int page = level == levels ? root : add(QByteArray(size, '\0'));
        unsigned char* start = bytes(page);
        unsigned char* interior = start + header(page);
        std::fill(interior, start + size, 0);
        interior[0] = table ? 0x05 : 0x02;
        SetTwoBytes(interior + 3, pointers);
        SetFourBytes(interior + 8, child);
        int content = size;
        for (int cell = 0; cell < pointers; ++cell) {
            content -= 4 + static_cast<int>(key.size());
            SetFourBytes(start + content, child);
            std::copy(key.begin(), key.end(), start + content + 4);
            SetTwoBytes(interior + 12 + 2 * cell, content);
        }
        SetTwoBytes(interior + 5, content);
        child = page;
    }
    // The size of the file in pages.
    SetFourBytes(bytes(1) + 28, static_cast<int>(file.size() / size));
    ASSERT_TRUE(Files::WriteAtomically(path, file));
}

} // namespace SettingsFilePages
