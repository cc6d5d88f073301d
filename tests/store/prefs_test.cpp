#include <csignal>
#include <cstring>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "store/prefs_data.h"
#include "store/tracking_data.h"
#include "support/failing_database_disk.h"
#include "support/log_watch.h"
#include "support/settings_file_pages.h"
#include "support/test_engine.h"

namespace {

constexpr char PiecesTable[] =
    "CREATE TABLE pieces(key TEXT NOT NULL, number INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY KEY(key, number));";

struct Store : testing::Test, TestEngine {
    QString path = Paths::Data("settings.db");
    auto OnDisk() const { return SettingsDatabase(path).Load(); }

    // A file made by hand, as a damaged disk or another program could leave it.
    void MakeFile(const QByteArray& sql) const {
        QDir().mkpath(QFileInfo(path).absolutePath());
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path), &connection), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(connection, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    // A file of a number and two long texts, each in three pieces of 500 characters, so that each table and index
    // fits in one page: "long1" of a, b and c numbered 4, 5 and 6, and "long3" of x, y and z numbered 4, 6 and 8.
    // Gives what it holds.
    std::unordered_map<QString, SettingValue> MakeTwoTexts() const {
        std::unordered_map<QString, SettingValue> values{{"count", int64_t{3}}};
        QByteArray sql =
            "PRAGMA journal_mode = DELETE; CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
            "INSERT INTO settings VALUES('count', 3), ('long1', NULL), ('long3', NULL);";
        sql += PiecesTable;
        for (const auto& [key, letters, numbers] :
             {std::tuple{"long1", "abc", std::array{4, 5, 6}}, {"long3", "xyz", std::array{4, 6, 8}}}) {
            QString text;
            for (int piece = 0; piece < 3; ++piece) {
                const QString part(500, QChar(letters[piece]));
                text += part;
                sql += Format("INSERT INTO pieces VALUES('{0}', {1}, '{2}');", key, numbers[piece], part).toUtf8();
            }
            values[key] = text;
        }
        MakeFile(sql);
        return values;
    }

    int RootPage(const char* btree) const { return SettingsFilePages::RootPage(path, btree); }
    static off_t PageStart(int page) { return off_t{4096} * (page - 1); }

    // Edits the only page of the table or index `btree`, a leaf of `kind`, as a torn or bit-flipped page could be: its
    // other rows still read without an error.
    void EditPage(const char* btree, char kind, const std::function<void(char* page)>& edit) const {
        const int root = RootPage(btree);
        ASSERT_GT(root, 1);
        QByteArray file = *Files::Read(path);
        char* page = file.data() + PageStart(root);
        ASSERT_EQ(page[0], kind);
        edit(page);
        ASSERT_TRUE(Files::WriteAtomically(path, file));
    }

    // A leaf's header of eight bytes gives its first free block at 1, the number of its cells at 3 and where their
    // content begins at 5. The places of its cells follow it, in the order of their keys.
    struct Leaf {
        unsigned char* bytes;
        char kind;

        int TwoBytes(int at) const { return bytes[at] << 8 | bytes[at + 1]; }
        void SetTwoBytes(int at, int value) const {
            bytes[at] = static_cast<unsigned char>(value >> 8);
            bytes[at + 1] = static_cast<unsigned char>(value);
        }
        std::vector<int> Places() const {
            std::vector<int> places(TwoBytes(3));
            for (size_t cell = 0; cell < places.size(); ++cell) places[cell] = TwoBytes(8 + 2 * static_cast<int>(cell));
            return places;
        }
        // More places take room from the unused space after them.
        void SetPlaces(const std::vector<int>& places) const {
            SetTwoBytes(3, static_cast<int>(places.size()));
            for (size_t cell = 0; cell < places.size(); ++cell)
                SetTwoBytes(8 + 2 * static_cast<int>(cell), places[cell]);
        }
        // A cell of a table's leaf is its payload's size, its rowid and the payload; of an index's, no rowid. Gives
        // the cell's size, and where its rowid is.
        std::pair<int, int> Cell(int start) const {
            int at = start;
            const auto varint = [&] {
                int value = 0;
                while (bytes[at] & 0x80) value = value << 7 | (bytes[at++] & 0x7f);
                return value << 7 | bytes[at++];
            };
            const int payload = varint();
            const int row = at;
            if (kind == 0x0d) varint();
            return {at + payload - start, row - start};
        }
    };
    void EditLeaf(const char* btree, char kind, const std::function<void(const Leaf& leaf)>& edit) const {
        EditPage(btree, kind, [&](char* page) { edit({reinterpret_cast<unsigned char*>(page), kind}); });
    }

    // As a deletion that reached no index: the cell's place leaves the list, and its bytes become the page's one free
    // block.
    void DropACell(const char* btree, char kind, int cell) const {
        EditLeaf(btree, kind, [&](const Leaf& leaf) {
            std::vector<int> places = leaf.Places();
            ASSERT_EQ(leaf.TwoBytes(1), 0);
            ASSERT_LT(cell, places.size());
            const int start = places[cell];
            leaf.SetTwoBytes(start, 0);
            leaf.SetTwoBytes(start + 2, leaf.Cell(start).first);
            leaf.SetTwoBytes(1, start);
            places.erase(places.begin() + cell);
            leaf.SetPlaces(places);
        });
    }

    void EditPlaces(const char* btree, char kind, const std::function<void(std::vector<int>& places)>& edit) const {
        EditLeaf(btree, kind, [&](const Leaf& leaf) {
            std::vector<int> places = leaf.Places();
            edit(places);
            leaf.SetPlaces(places);
        });
    }

    // Copies the table's cell of the piece `around` under the rowid `row` (below 128, as the rowids of the file),
    // with its byte `at` past `around` set to `to`, as a stray write of a whole cell could leave it.
    void CopyAPiece(const QByteArray& around, int row, int at, char to) const {
        EditLeaf("pieces", 0x0d, [&](const Leaf& leaf) {
            std::vector<int> places = leaf.Places();
            const QByteArrayView page(reinterpret_cast<const char*>(leaf.bytes), 4096);
            const qsizetype found = page.indexOf(around);
            ASSERT_GE(found, 0);
            const auto cell = std::ranges::find_if(
                places, [&](int start) { return start < found && found < start + leaf.Cell(start).first; });
            ASSERT_NE(cell, places.end());
            const auto [size, rowAt] = leaf.Cell(*cell);
            const int start = leaf.TwoBytes(5) - size;
            ASSERT_GT(start, 8 + 2 * static_cast<int>(places.size() + 1));
            std::memcpy(leaf.bytes + start, leaf.bytes + *cell, size);
            ASSERT_LT(leaf.bytes[start + rowAt], 0x80);
            leaf.bytes[start + rowAt] = static_cast<unsigned char>(row);
            leaf.bytes[start + (found - *cell) + at] = static_cast<unsigned char>(to);
            leaf.SetTwoBytes(5, start);
            places.push_back(start);
            leaf.SetPlaces(places);
        });
    }

    // Sets the byte `at` of the one place of the page that holds `around`.
    void ChangeAByte(const char* btree, char kind, const QByteArray& around, int at, char to) const {
        EditPage(btree, kind, [&](char* page) {
            const QByteArrayView bytes(page, 4096);
            const qsizetype found = bytes.indexOf(around);
            ASSERT_GE(found, 0);
            ASSERT_EQ(bytes.indexOf(around, found + 1), -1);
            page[found + at] = to;
        });
    }
};

TEST_F(Store, KeepsEachValueWithItsKind) {
    {
        Prefs prefs(path);
        prefs.SetInt("count", -3);
        prefs.SetFloat("share", 2.0);
        prefs.SetString("it's", "12");
        prefs.SetString("gone", "soon");
        prefs.Save();
        prefs.DeleteKey("gone");
    }
    const Prefs prefs(path);
    EXPECT_EQ(prefs.GetInt("count"), -3);
    EXPECT_EQ(prefs.GetFloat("share"), 2.0);
    EXPECT_EQ(prefs.GetString("it's"), "12");
    EXPECT_EQ(prefs.GetInt("it's", 7), 7);
    EXPECT_FALSE(prefs.HasKey("gone"));
}

// A long value spans many pages of the file; a rewrite of the same length touches only the pages that differ.
TEST_F(Store, ALongValueRewrittenReadsBackExactly) {
    const QString longText = QString(300'000, u'a') + u'\u00e9' + QString(1000, u'z');
    QString oneLetterChanged = longText;
    oneLetterChanged[150'000] = u'b';
    const std::vector<SettingValue> rewrites = {
        longText,        oneLetterChanged, longText.left(200'000), longText + QString("tail"), SettingValue{int64_t{5}},
        oneLetterChanged};
    Prefs prefs(path);
    prefs.SetString("other", "kept");
    for (const SettingValue& value : rewrites) {
        if (const auto* text = std::get_if<QString>(&value))
            prefs.SetString("long", *text);
        else
            prefs.SetInt("long", static_cast<int>(std::get<int64_t>(value)));
        ASSERT_TRUE(prefs.Save());
        const auto stored = OnDisk();
        EXPECT_EQ(stored.at("long"), value);
        EXPECT_EQ(stored.at("other"), SettingValue{QString("kept")});
        EXPECT_EQ(stored.size(), 2u);
    }
}

// One change to a long text: `removed` letters at `position` give way to `inserted`.
struct Replace {
    qsizetype position;
    qsizetype removed;
    QString inserted;
};

// Makes the replacements, the last first, in `text` and under `key` of the store.
bool Edit(Prefs& prefs, const QString& key, QString& text, const std::vector<Replace>& replaces) {
    TextEdits edits{.sizeBefore = text.size()};
    for (const Replace& replace : replaces)
        edits.Add(replace.position, text.mid(replace.position, replace.removed), replace.inserted);
    for (auto replace = replaces.rbegin(); replace != replaces.rend(); ++replace)
        text.replace(replace->position, replace->removed, replace->inserted);
    return prefs.EditString(key, edits);
}

// Letters of more than one byte and pairs of surrogates, on either side of a change and in it; changes within a piece
// of the stored text and across many, that split pieces and that join them.
TEST_F(Store, EditsOfALongTextAreSavedAsTheWholeTextWouldBe) {
    QString text = QString("é") + QString(200'000, u'a') + "😀" + QString(100'000, u'b') + "ü";
    Prefs prefs(path);
    prefs.SetString("long", text);
    ASSERT_TRUE(prefs.Save());
    // Each save follows one or more edits, each of one or more replacements.
    const std::vector<std::vector<std::vector<Replace>>> saves = {
        {{{1, 3, "xyz"}}},                       // near the start, as long
        {{{299'990, 2, "cd"}}},                  // near the end, as long
        {{{299'990, 2, "éé"}}},                  // more bytes
        {{{10, 1, "q"}, {250'000, 4, "wxyz"}}},  // two places at once
        {{{200'001, 2, "cd"}}},                  // a pair of surrogates goes
        {{{5, 1, "é"}}, {{299'000, 1, "b"}}},    // one byte more, then one less elsewhere
        {{{5, 2, "é"}}, {{150'000, 0, "new"}}},  // shorter, then longer
        {{{299'999, 1, QString("😀")}}},          // half a pair
        {{{1000, 20'000, "short"}}},             // a stretch of many pieces
        {{{100'000, 0, QString(20'000, u'n')}}}, // much longer in one place
        {{{5, 1'000'000, ""}}},                  // all but a few letters gone
        {{{3, 0, QString(50'000, u'l')}}},       // long once more
        {},
    };
    for (size_t save = 0; save < saves.size(); ++save) {
        SCOPED_TRACE(save);
        for (const auto& edit : saves[save]) EXPECT_TRUE(Edit(prefs, "long", text, edit));
        EXPECT_EQ(prefs.GetString("long"), text);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(OnDisk().at("long"), SettingValue{text});
    }
}

// However its length changes, an edit of a long text writes little more than the part of the file around it: here
// less than a tenth of the text.
TEST_F(Store, AnEditOfALongTextWritesLittleMoreThanItChanges) {
    QString text(300'000, u'a');
    {
        Prefs prefs(path);
        prefs.SetString("long", text);
    } // The last to close the file takes its log into it.
    Prefs prefs(path);
    const QString log = path + "-wal";
    for (const Replace& replace : {Replace{150'000, 10, "longer by far"}, Replace{299'000, 20, "short"},
                                   Replace{10, 1, "é"}, Replace{50'000, 0, QString(2000, u'b')}}) {
        SCOPED_TRACE(replace.position);
        const qint64 logged = QFileInfo(log).size();
        ASSERT_TRUE(Edit(prefs, "long", text, {replace}));
        ASSERT_TRUE(prefs.Save());
        EXPECT_LT(QFileInfo(log).size() - logged, text.size() / 10);
    }
    EXPECT_EQ(OnDisk().at("long"), SettingValue{text});
}

// Earlier versions kept a long text whole in its row, and knew nothing of pieces that a later one left in the file.
TEST_F(Store, ALongTextStoredWholeAsEarlierVersionsDidReadsTheSameAndTakesEdits) {
    QString text = QString("é").repeated(100'000) + QString("😀").repeated(1000) + QString(100'000, u'b');
    MakeFile(
        "PRAGMA journal_mode = WAL; CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
        "INSERT INTO settings VALUES('count', 3), ('long', '" +
        text.toUtf8() + "');" + PiecesTable + "INSERT INTO pieces VALUES('long', 0, 'left by a later version');");
    Prefs prefs(path);
    EXPECT_EQ(prefs.GetString("long"), text);
    EXPECT_EQ(prefs.GetInt("count"), 3);
    for (const Replace& replace : {Replace{50'000, 1, "xyz"}, Replace{100'500, 4, ""}, Replace{150'000, 0, "new"}}) {
        SCOPED_TRACE(replace.position);
        ASSERT_TRUE(Edit(prefs, "long", text, {replace}));
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(OnDisk().at("long"), SettingValue{text});
    }
    EXPECT_EQ(OnDisk().at("count"), SettingValue{int64_t{3}});
}

// The numbers that order the pieces of a text are read from the file, and may be any: near the ends of 64 bits, or
// not whole numbers at all. A change that cannot number its new pieces between them has the text cut anew.
TEST_F(Store, ALongTextNumberedAnyHowTakesEditsAndReadsBackWhole) {
    const QString left(1500, u'l'), right(1500, u'r'), added(3000, u'+');
    const struct {
        const char* name;
        QByteArray first, second;
        SettingsDatabase::Unchanged unchanged;
        QString edited;
    } cases[] = {
        {"appended after the largest numbers", "0", "9223372036854775803", {3000, 0}, left + right + added},
        {"put in between the widest numbers",
         "-9223372036854775808",
         "9223372036854775807",
         {1000, 2000},
         left.left(1000) + added + left.mid(1000) + right},
        {"numbered by texts", "'a'", "'b'", {3000, 0}, left + right + added},
        {"numbered by fractions", "0.25", "0.75", {1000, 2000}, left.left(1000) + added + left.mid(1000) + right},
    };
    for (const auto& [name, first, second, unchanged, edited] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(path);
        MakeFile(QByteArray("CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                            "INSERT INTO settings VALUES('long', NULL);") +
                 PiecesTable + "INSERT INTO pieces VALUES('long', " + first + ", '" + left.toUtf8() + "'), ('long', " +
                 second + ", '" + right.toUtf8() + "');");
        SettingsDatabase database(path);
        ASSERT_EQ(database.Load().at("long"), SettingValue{left + right});
        // And one more change, after the pieces that the first has made.
        for (const auto& [text, same] : {std::pair{edited, unchanged}, {edited + 'z', {edited.size(), 0}}}) {
            const SettingsDatabase::Change change{"long", text, same};
            ASSERT_TRUE(database.Write({&change, 1}));
            EXPECT_EQ(OnDisk().at("long"), SettingValue{text});
        }
    }
}

// Values with each text told as its runs of one letter, as "a500 b1000", so that a failure shows which pieces came
// back.
std::map<QString, QString> Runs(const std::unordered_map<QString, SettingValue>& values) {
    std::map<QString, QString> runs;
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int64_t>(&value)) runs[key] = QString::number(*number);
        if (const auto* fraction = std::get_if<double>(&value)) runs[key] = QString::number(*fraction);
        const auto* text = std::get_if<QString>(&value);
        if (!text) continue;
        QStringList told;
        for (qsizetype at = 0, end = 0; at < text->size(); at = end) {
            while (end < text->size() && text->at(end) == text->at(at)) ++end;
            told.append(text->at(at) + QString::number(end - at));
        }
        runs[key] = told.join(' ');
    }
    return runs;
}

// A damaged page gives up its other rows without an error. The file is set aside, and the new one holds the values that
// the file still holds whole: a long text only where the pieces table and its index give the same pieces for it, each
// once.
TEST_F(Store, ARescueKeepsALongTextOnlyWhereTheTableAndItsIndexGiveTheSamePiecesEachOnce) {
    // The record of a piece in the table is a header, its size then the types of the key (23, a text of five bytes; 22
    // would be a blob of five), of the number (1, a byte) and of the text (two bytes), then the three values: the key's
    // type stands four bytes before the key. In the index, a header of the three's types, then the key and the number,
    // and the rowid, which a type of its own gives where it is 1. The cells of the table are a to c, then x to z.
    const QByteArray pieceA = QByteArray("long1\x04") + 'a';
    const QByteArray pieceB = QByteArray("long1\x05") + 'b';
    const QByteArray pieceY = QByteArray("long3\x06") + 'y';
    const struct {
        const char* name;
        std::function<void(const Store&)> damage;
        std::vector<const char*> kept;
    } cases[] = {
        {"the number of b flips from 5 to 7, after c",
         [&](const Store& store) { store.ChangeAByte("pieces", 0x0d, pieceB, 5, '\x07'); },
         {"count", "long3"}},
        {"the key of b flips from long1 to long3, between x and y",
         [&](const Store& store) { store.ChangeAByte("pieces", 0x0d, pieceB, 4, '3'); },
         {"count"}},
        {"the table loses b, and the index's record of a gives its key a size beyond the record's end",
         [](const Store& store) {
             store.DropACell("pieces", 0x0d, 1);
             store.ChangeAByte("sqlite_autoindex_pieces_1", 0x0a, QByteArray("\x17\x01\x09long1\x04"), 0, '\x21');
         },
         {"count"}},
        {"the table loses b", [](const Store& store) { store.DropACell("pieces", 0x0d, 1); }, {"count", "long3"}},
        {"the index loses b, as the table could have gained it",
         [](const Store& store) { store.DropACell("sqlite_autoindex_pieces_1", 0x0a, 1); },
         {"count", "long3"}},
        {"the table lists b twice",
         [](const Store& store) {
             store.EditPlaces("pieces", 0x0d,
                              [](std::vector<int>& places) { places.insert(places.begin() + 2, places[1]); });
         },
         {"count", "long3"}},
        {"the index lists b twice",
         [](const Store& store) {
             store.EditPlaces("sqlite_autoindex_pieces_1", 0x0a,
                              [](std::vector<int>& places) { places.insert(places.begin() + 2, places[1]); });
         },
         {"count", "long3"}},
        {"the table lists b in the place of y",
         [](const Store& store) {
             store.EditPlaces("pieces", 0x0d, [](std::vector<int>& places) { places[4] = places[1]; });
         },
         {"count"}},
        {"the key of a turns into a blob of the same bytes, after every text",
         [&](const Store& store) { store.ChangeAByte("pieces", 0x0d, pieceA, -4, '\x16'); },
         {"count", "long3"}},
        {"the key of b turns into a blob of the same bytes, after every text",
         [&](const Store& store) { store.ChangeAByte("pieces", 0x0d, pieceB, -4, '\x16'); },
         {"count", "long3"}},
        {"a copy of y under a rowid of its own",
         [&](const Store& store) { store.CopyAPiece(pieceY, 7, 5, '\x06'); },
         {"count", "long1"}},
        {"a copy of y under a rowid of its own, numbered 7, between y and z",
         [&](const Store& store) { store.CopyAPiece(pieceY, 7, 5, '\x07'); },
         {"count", "long1"}},
        {"the settings lose count",
         [](const Store& store) { store.DropACell("settings", 0x0d, 0); },
         {"long1", "long3"}},
        {"the index of the settings loses long1",
         [](const Store& store) { store.DropACell("sqlite_autoindex_settings_1", 0x0a, 1); },
         {"count", "long1", "long3"}},
    };
    for (const auto& [name, damage, kept] : cases) {
        SCOPED_TRACE(name);
        for (const char* suffix : {"", ".damaged"}) QFile::remove(path + suffix);
        const auto made = MakeTwoTexts();
        damage(*this);
        std::unordered_map<QString, SettingValue> expected;
        for (const char* key : kept) expected[key] = made.at(key);

        const LogWatch log;
        EXPECT_EQ(Runs(OnDisk()), Runs(expected));
        EXPECT_TRUE(QFile::exists(path + ".damaged"));
        EXPECT_EQ(Runs(OnDisk()), Runs(expected));
    }
}

// A disk's fault is no damage, however often a reading meets it: a load that cannot read the index of the pieces says
// so, and leaves the file as it was.
TEST_F(Store, ALoadThatCannotReadTheIndexOfThePiecesLeavesTheFileAsItWas) {
    const auto made = MakeTwoTexts();
    // As the store keeps it, so that opening it writes nothing.
    MakeFile("PRAGMA journal_mode = WAL");
    const QByteArray file = *Files::Read(path);
    {
        const FailingDatabaseDisk disk(PageStart(RootPage("sqlite_autoindex_pieces_1")));
        EXPECT_THROW(OnDisk(), std::runtime_error);
    }
    EXPECT_FALSE(QFile::exists(path + ".damaged"));
    EXPECT_EQ(Files::Read(path), file);
    EXPECT_EQ(OnDisk(), made);
}

// While it lives, follows every statement that SQLite runs, and keeps the most rows that one run of one gave.
class RowsGiven {
public:
    RowsGiven() {
        _given.clear();
        _most = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Follow));
    }
    RowsGiven(const RowsGiven&) = delete;
    RowsGiven& operator=(const RowsGiven&) = delete;
    ~RowsGiven() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Follow)); }

    static int Most() { return _most; }

private:
    static int Follow(sqlite3* connection, const char**, const sqlite3_api_routines*) {
        return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &Trace, nullptr);
    }
    static int Trace(unsigned event, void*, void* statement, void*) {
        int& given = _given[statement];
        given = event == SQLITE_TRACE_STMT ? 0 : given + 1;
        _most = std::max(_most, given);
        return 0;
    }

    static inline std::map<void*, int> _given;
    static inline int _most = 0;
};

// A damaged file can point many pointers of a page at one page, on several levels. Each reading stops once it has
// given four times what the file has room for, and the file is set aside with the short values read.
TEST_F(Store, AReadingOfADamagedFileGivesNoMoreThanTheFileHolds) {
    const struct {
        const char* name;
        const char* btree;
        int levels;
    } cases[] = {
        {"the pieces, two levels deep", "pieces", 2},
        {"the pieces, three levels deep", "pieces", 3},
        {"the index of the pieces", "sqlite_autoindex_pieces_1", 2},
        {"the settings, three levels deep", "settings", 3},
    };
    for (const auto& [name, btree, levels] : cases) {
        SCOPED_TRACE(name);
        for (const char* suffix : {"", ".damaged"}) QFile::remove(path + suffix);
        const std::unordered_map<QString, SettingValue> expected{{"count", MakeTwoTexts().at("count")}};
        SettingsFilePages::BendIntoALattice(path, btree, levels);
        // A cell takes at least six bytes of its page.
        const qint64 room = 4 * QFileInfo(path).size() / 6;

        const LogWatch log;
        const RowsGiven rows;
        EXPECT_EQ(Runs(OnDisk()), Runs(expected));
        EXPECT_LE(rows.Most(), room);
        EXPECT_TRUE(QFile::exists(path + ".damaged"));
        EXPECT_EQ(Runs(OnDisk()), Runs(expected));
    }
}

// A pointer of an interior page turned to another interior page makes a reading meet that page's pieces twice, and
// lose those of the page that it pointed at. That is no lattice: the reading gives all it can, and each text comes
// back whole where its pieces sit in pages that the reading meets once, proved by the index.
TEST_F(Store, OneWrongPointerInADeepTableLosesOnlyTheTextsThatItRepeatsOrHides) {
    const struct {
        const char* name;
        int cell; // Of the first interior page; -1 for its middle one.
    } cases[] = {{"the first cell's", 0}, {"the middle cell's", -1}};
    std::unordered_map<QString, SettingValue> made;
    std::vector<SettingsDatabase::Change> changes;
    for (int key = 0; key < 20; ++key) made[Format("short{0}", key)] = int64_t{key};
    for (int key = 0; key < 40; ++key) {
        // Each piece differs from every other, so that one given twice or left out shows.
        QString text;
        for (int word = key * 100'000; text.size() < 50'000; ++word) text += QString::number(word) + ' ';
        made[Format("long{0}", key)] = text.left(50'000);
    }
    for (const auto& [key, value] : made) changes.push_back({key, value});

    for (const auto& [name, cell] : cases) {
        SCOPED_TRACE(name);
        for (const char* suffix : {"", ".damaged"}) QFile::remove(path + suffix);
        {
            SettingsDatabase store(path);
            store.Load();
            ASSERT_TRUE(store.Write(changes));
        }
        // Sound, it loads whole on a tenth of the budget of its first statement.
        EXPECT_EQ(SettingsDatabase(path, SettingsDatabase::FirstStatementSteps / 10).Load(), made);
        ASSERT_FALSE(QFile::exists(path + ".damaged"));
        std::map<int64_t, QString> keyOfRow;
        {
            sqlite3* connection = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(path), &connection), SQLITE_OK);
            sqlite3_stmt* rows = nullptr;
            sqlite3_prepare_v2(connection, "SELECT rowid, key FROM pieces", -1, &rows, nullptr);
            while (sqlite3_step(rows) == SQLITE_ROW)
                keyOfRow[sqlite3_column_int64(rows, 0)] = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            sqlite3_finalize(rows);
            sqlite3_close(connection);
        }
        // Three levels: a root over two interior pages, over the leaves.
        const int root = RootPage("pieces");
        QByteArray file = *Files::Read(path);
        auto* const bytes = reinterpret_cast<unsigned char*>(file.data());
        const auto page = [&](int number) { return bytes + PageStart(number); };
        using SettingsFilePages::FourBytes, SettingsFilePages::TwoBytes;
        ASSERT_EQ(page(root)[0], 0x05);
        ASSERT_EQ(TwoBytes(page(root) + 3), 1);
        const int first = FourBytes(page(root) + TwoBytes(page(root) + 12));
        const int second = FourBytes(page(root) + 8);
        ASSERT_EQ(page(first)[0], 0x05);
        ASSERT_EQ(page(second)[0], 0x05);
        const int turned = cell >= 0 ? cell : TwoBytes(page(first) + 3) / 2;
        SettingsFilePages::SetFourBytes(page(first) + TwoBytes(page(first) + 12 + 2 * turned), second);
        ASSERT_TRUE(Files::WriteAtomically(path, file));

        std::set<QString> notOnce;
        const std::map<int64_t, int> met = SettingsFilePages::RowidsMet(file, root);
        for (const auto& [row, key] : keyOfRow) {
            const auto found = met.find(row);
            if (found == met.end() || found->second != 1) notOnce.insert(key);
        }
        std::unordered_map<QString, SettingValue> expected;
        for (const auto& [key, value] : made)
            if (!notOnce.contains(key)) expected[key] = value;
        // The damage leaves some texts whole and loses others.
        EXPECT_GT(expected.size(), 30);
        EXPECT_LT(expected.size(), 60);

        const LogWatch log;
        const auto loaded = OnDisk();
        const auto keys = [](const std::unordered_map<QString, SettingValue>& values) {
            std::set<QString> keys;
            for (const auto& [key, value] : values) keys.insert(key);
            return keys;
        };
        EXPECT_EQ(keys(loaded), keys(expected));
        EXPECT_TRUE(loaded == expected) << "a text came back changed";
        EXPECT_TRUE(QFile::exists(path + ".damaged"));
        EXPECT_TRUE(OnDisk() == expected);
    }
}

// The list of tables is read by the first statement, before anything can check the file. Bent into a lattice, its
// reading stops at that statement's budget, long before it has given what the file holds, and a fresh file takes its
// place.
TEST_F(Store, AListOfTablesBentIntoALatticeStopsAtTheFirstStatementAndTheFileStartsAfresh) {
    for (const int levels : {3, 4, 5}) {
        SCOPED_TRACE(Format("{0} levels deep", levels).toStdString());
        for (const char* suffix : {"", ".damaged", ".damaged2"}) QFile::remove(path + suffix);
        MakeTwoTexts();
        SettingsFilePages::BendIntoALattice(path, "sqlite_schema", levels);
        // A cell takes at least six bytes of its page.
        const qint64 room = QFileInfo(path).size() / 6;

        const LogWatch log;
        {
            const RowsGiven rows;
            EXPECT_TRUE(OnDisk().empty());
            EXPECT_GT(rows.Most(), 0);
            EXPECT_LE(rows.Most(), room);
        }
        EXPECT_TRUE(QFile::exists(path + ".damaged"));
        {
            SettingsDatabase store(path);
            store.Load();
            const std::array changes{SettingsDatabase::Change{"count", int64_t{4}}};
            EXPECT_TRUE(store.Write(changes));
        }
        EXPECT_EQ(OnDisk(), (std::unordered_map<QString, SettingValue>{{"count", int64_t{4}}}));
        EXPECT_FALSE(QFile::exists(path + ".damaged2"));
    }
}

// A disk that fails for a while, as a network share can, is no damage: where the first three reads of a page fail,
// every value loads, and the file stays as it was.
TEST_F(Store, APageThatCannotBeReadForAWhileLeavesTheFileAsItWas) {
    for (const char* btree : {"pieces", "settings", "sqlite_autoindex_pieces_1"}) {
        SCOPED_TRACE(btree);
        QFile::remove(path);
        const auto made = MakeTwoTexts();
        // As the store keeps it, so that opening it writes nothing.
        MakeFile("PRAGMA journal_mode = WAL");
        const QByteArray file = *Files::Read(path);
        const LogWatch log;
        {
            const FailingDatabaseDisk disk(PageStart(RootPage(btree)), 3);
            EXPECT_EQ(OnDisk(), made);
        }
        EXPECT_FALSE(QFile::exists(path + ".damaged"));
        EXPECT_TRUE(Files::Read(path) == file) << "the file changed";
        EXPECT_EQ(log.Count("damaged"), 0);
    }
}

TEST_F(Store, AnEditMadeForAnotherTextChangesNothing) {
    const QString text = "0123456789";
    Prefs prefs(path);
    prefs.SetString("text", text);
    prefs.SetInt("number", 5);
    const std::vector<std::pair<const char*, TextEdits>> edits = {
        {"another size", {.sizeBefore = 9, .edits = {{2, "23", "xx"}}}},
        {"another text there", {.sizeBefore = 10, .edits = {{2, "24", "xx"}}}},
        {"past the end", {.sizeBefore = 10, .edits = {{9, "9a", "xx"}}}},
        {"overlapping", {.sizeBefore = 10, .edits = {{2, "23", "x"}, {3, "3", "y"}}}},
        {"before the start", {.sizeBefore = 10, .edits = {{-1, "", "x"}}}},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(prefs.EditString("text", edit));
        EXPECT_EQ(prefs.GetString("text"), text);
    }
    EXPECT_FALSE(prefs.EditString("number", {.sizeBefore = 0}));
    EXPECT_FALSE(prefs.EditString("missing", {.sizeBefore = 0}));
}

// A save that fails keeps what was edited, and the next save writes it together with what was edited since.
TEST_F(Store, AnEditWhoseSaveFailsGoesWithTheNext) {
    QString text = QString(150'000, u'a') + "ü";
    {
        Prefs prefs(path);
        prefs.SetString("long", text);
    }
    const FailingDatabaseDisk disk;
    Prefs prefs(path);
    QString probe = text;
    Files::FailOperation(0);
    Edit(prefs, "long", probe, {{100'000, 1, "b"}});
    prefs.Save();
    const int operations = Files::FailOperation(0);
    ASSERT_GT(operations, 2);
    for (int failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(failing);
        const LogWatch log;
        text = prefs.GetString("long");
        // One letter, or more: the text keeps its length or grows.
        const QString letters(failing % 3 + 1, QChar(u'c' + failing % 20));
        Edit(prefs, "long", text, {{100'000, 1, letters}});
        Files::FailOperation(failing);
        const bool saved = prefs.Save();
        Files::FailOperation(0);
        Edit(prefs, "long", text, {{149'000, 1, letters}});
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(OnDisk().at("long"), SettingValue{text}) << (saved ? "saved" : "failed");
    }
}

// The count, and as many letters again as it leaves when divided by five, in a long text.
QString GrowingPart(int count) {
    return QString::number(count) + QString(count % 5, u'+');
}
QString Growing(int count) {
    return QString(50'000, u'-') + GrowingPart(count) + QString(50'000, u'-');
}

TEST_F(Store, AKillLosesNoFlushAndTearsNone) {
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> flushed{};
        ASSERT_EQ(pipe(flushed.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Prefs prefs(path);
            // The count also stands twice in a long text, which is edited where it stands, and in one more, in a
            // form whose length changes with it.
            if (!prefs.HasKey("long")) prefs.SetString("long", QString(200'000, u'.'));
            if (!prefs.HasKey("growing")) prefs.SetString("growing", Growing(0));
            QString previous = prefs.GetString("long").mid(10, 8);
            for (int count = prefs.GetInt("a") + 1;; ++count) {
                const QString number = QString::number(count).rightJustified(8, u'0');
                prefs.SetInt("a", count);
                prefs.EditString(
                    "long", {.sizeBefore = 200'000, .edits = {{10, previous, number}, {190'000, previous, number}}});
                previous = number;
                prefs.EditString("growing", {.sizeBefore = Growing(count - 1).size(),
                                             .edits = {{50'000, GrowingPart(count - 1), GrowingPart(count)}}});
                prefs.SetInt("b", count);
                if (!prefs.Save() || write(flushed[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        close(flushed[1]);
        int last = 0;
        ASSERT_GT(read(flushed[0], &last, sizeof last), 0);
        usleep(round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(flushed[0], &last, sizeof last) > 0) continue;
        close(flushed[0]);

        const Prefs prefs(path);
        EXPECT_GE(prefs.GetInt("a"), last);
        EXPECT_EQ(prefs.GetInt("a"), prefs.GetInt("b"));
        const QString text = prefs.GetString("long");
        EXPECT_EQ(text.size(), 200'000);
        EXPECT_EQ(text.mid(10, 8).toInt(), prefs.GetInt("a"));
        EXPECT_EQ(text.mid(190'000, 8).toInt(), prefs.GetInt("a"));
        EXPECT_EQ(prefs.GetString("growing"), Growing(prefs.GetInt("a")));
    }
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheStoreWorks) {
    const QByteArray garbage(5000, 'g');
    ASSERT_TRUE(Files::WriteAtomically(path, garbage));
    Prefs(path).SetInt("count", 1);
    EXPECT_EQ(Files::Read(path + ".damaged"), garbage);
    EXPECT_EQ(Prefs(path).GetInt("count"), 1);
}

TEST_F(Store, AReadThatFailsOnceAtTheStartCostsNoValueAndLeavesTheStoreWritable) {
    {
        Prefs prefs(path);
        for (int key = 0; key < 40; ++key) prefs.SetString(QString::number(key), QString(key * 20, u'v'));
    }
    const FailingDatabaseDisk disk;
    Files::FailOperation(0);
    { const Prefs prefs(path); }
    const int operations = Files::FailOperation(0);
    ASSERT_GT(operations, 3);
    for (int failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(failing);
        Files::FailOperation(failing);
        const LogWatch log;
        Prefs prefs(path);
        Files::FailOperation(0);
        for (int key = 0; key < 40; ++key) EXPECT_EQ(prefs.GetString(QString::number(key)).size(), key * 20);
        prefs.SetInt("written", failing);
        EXPECT_TRUE(prefs.Save());
        EXPECT_FALSE(QFile::exists(path + ".damaged"));
    }
}

TEST_F(Store, AFlushThatFailsIsReportedAndGoesWithTheNext) {
    const LogWatch log;
    Prefs prefs(path);
    prefs.SetString("large", QString(100'000, u'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{50'000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_FALSE(prefs.Save());
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(log.Count("could not be saved"), 1);

    prefs.SetInt("next", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(OnDisk().size(), 2);
}

TEST_F(Store, TrackedWritesShareOneSaveASecondAfterTheFirst) {
    const Prefs prefs(path);
    TrackingData first, second;
    first.SetValue("a", 1);
    player.Wait(0.9);
    second.SetText("b", "text");
    EXPECT_TRUE(OnDisk().empty());
    player.Wait(0.1);
    EXPECT_EQ(OnDisk().size(), 2);
    EXPECT_TRUE(OnDisk().contains("__td_param_a"));
}

TEST_F(Store, TrackedValuesRememberTheirFirstDefaultAndCanBeFrozen) {
    const Prefs prefs(path);
    TrackingData data;
    EXPECT_EQ(data.GetValue("key", 5), 5);
    EXPECT_EQ(data.GetValue("key"), 5);
    EXPECT_TRUE(data.HasKey("key", false));
    data.SetWritesDisabled(true);
    data.SetValue("key", 6);
    EXPECT_FALSE(data.HasKey("key", true));
    data.RemoveKey("key");
    EXPECT_TRUE(data.GetKeys({}, false).isEmpty());
}

TEST_F(Store, UnreadableJsonIsKeptAsideAndGivesTheDefault) {
    Prefs prefs(path);
    for (const char* stored : {"[1,", R"({"wrong":"kind"})"}) {
        prefs.SetString("_data_list", stored);
        Utils::PrefsData<std::vector<int>> list("list", [] { return std::vector{4}; });
        EXPECT_EQ(list.Data(), std::vector{4});
        EXPECT_EQ(prefs.GetString("_data_list"), "[4]");
        EXPECT_EQ(prefs.GetString("_data_list_damaged"), stored);
    }
}

} // namespace
