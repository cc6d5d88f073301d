#include "store/settings_database.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include "base/format.h"
#include "engine/io/files.h"
#include "log/engine_log.h"

namespace {

struct SqliteError : std::runtime_error {
    explicit SqliteError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result & 0xFF) {}

    // As opposed to a fault of the disk or of permissions, which may pass.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// A column's value exactly as the file holds it: its SQLite type, and an integer, a fraction by its bits, or the bytes
// of a text or blob.
struct StoredValue {
    int type = SQLITE_NULL;
    int64_t number = 0;
    QByteArray bytes;

    auto operator<=>(const StoredValue& other) const {
        return std::tie(type, number, bytes) <=> std::tie(other.type, other.number, other.bytes);
    }
    bool operator==(const StoredValue&) const = default;
};

// A row of the pieces table, or an entry of its index, as one of them gave it.
struct PieceRow {
    StoredValue key;
    StoredValue number;
    StoredValue row;
    // The key as a reading of the text names it.
    QString text;

    auto operator<=>(const PieceRow& other) const {
        return std::tie(key, number, row) <=> std::tie(other.key, other.number, other.row);
    }
    bool operator==(const PieceRow& other) const {
        return std::tie(key, number, row) == std::tie(other.key, other.number, other.row);
    }
};

// What one reading of a damaged file may give: four times each cell of each page that it can see, in the file and in
// its log. A cell takes a place of two bytes and at least four of content, after the page's header of at least eight,
// and its texts take no more bytes than its pages, unless a file in UTF-16 hands them over in UTF-8, where one
// character of two bytes becomes three. A wrong pointer or two repeat a part of a table each, and the reading still
// gives all it can; a lattice repeats its rows by its fan-out to the power of its depth, and stops.
constexpr int64_t TimesTheFile = 4;
struct Room {
    int64_t rows = 0;
    int64_t bytes = 0;
};

// The SQL function `given(room, columns...)`, in the filter of a reading: takes the row from the room, and stops the
// reading as at damage once it has given more than the room holds. Its filter is met before a sort gathers the row.
void TakeFromRoom(sqlite3_context* context, int count, sqlite3_value** values) {
    auto* room = static_cast<Room*>(sqlite3_value_pointer(values[0], "room"));
    int64_t bytes = 0;
    for (int column = 1; column < count; ++column) {
        const int type = sqlite3_value_type(values[column]);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) bytes += sqlite3_value_bytes(values[column]);
    }
    if (!room || --room->rows < 0 || (room->bytes -= bytes) < 0) {
        sqlite3_result_error(context, "a reading gave more than a damaged file can", -1);
        sqlite3_result_error_code(context, SQLITE_CORRUPT);
        return;
    }
    sqlite3_result_int(context, 1);
}

int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(result);
    return result;
}

void Execute(sqlite3* connection, const char* sql) {
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

// The first statement on a file reads its list of tables, before anything can check the file. A list bent into a
// lattice would be read by its fan-out to the power of its depth, so that statement runs on a budget of the virtual
// machine's steps, and one that the budget stops tells of damage. Later statements run without it.
void ExecuteFirst(sqlite3* connection, const char* sql, int64_t steps) {
    constexpr int StepsBetweenCalls = 100;
    struct Budget {
        int64_t left;
        bool spent = false;
    } budget{steps};
    const auto spend = [](void* data) {
        auto& budget = *static_cast<Budget*>(data);
        budget.spent = (budget.left -= StepsBetweenCalls) < 0;
        return budget.spent ? 1 : 0;
    };
    sqlite3_progress_handler(connection, StepsBetweenCalls, spend, &budget);
    const int result = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    sqlite3_progress_handler(connection, 0, nullptr, nullptr);
    if (result != SQLITE_OK && budget.spent) throw SqliteError(SQLITE_CORRUPT);
    Check(result);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
    }
    // Of a reading that takes its rows from a room of its own, where there is one, named as its first parameter.
    Statement(sqlite3* connection, const char* sql, const std::optional<Room>& room) : Statement(connection, sql) {
        if (!room) return;
        _room = *room;
        Check(sqlite3_bind_pointer(_statement, 1, &*_room, "room", nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    bool NextRow() { return Check(sqlite3_step(_statement)) == SQLITE_ROW; }

    // The number of rows it changed.
    int Run(const auto&... values) {
        int index = 0;
        (Bind(++index, values), ...);
        NextRow();
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
        _texts.clear();
        return sqlite3_changes(sqlite3_db_handle(_statement));
    }

    bool IsNull(int column) { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
    bool IsInteger(int column) { return sqlite3_column_type(_statement, column) == SQLITE_INTEGER; }
    int64_t Integer(int column) { return sqlite3_column_int64(_statement, column); }

    QString Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(_statement, column));
    }

    // As stored, until the next row; for a comparison that needs no QString.
    QByteArrayView Utf8(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return {text, sqlite3_column_bytes(_statement, column)};
    }

    SettingValue Value(int column) {
        const int type = sqlite3_column_type(_statement, column);
        if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(_statement, column)};
        if (type == SQLITE_FLOAT) return sqlite3_column_double(_statement, column);
        return Text(column);
    }

    // Before any other call for the column, which may convert it.
    StoredValue Stored(int column) {
        const int type = sqlite3_column_type(_statement, column);
        if (type == SQLITE_FLOAT) return {type, std::bit_cast<int64_t>(sqlite3_column_double(_statement, column))};
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            // Asked for as a blob, a text gives its bytes as stored, whatever they are.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, column));
            return {type, 0, QByteArray(bytes, sqlite3_column_bytes(_statement, column))};
        }
        return {type, sqlite3_column_int64(_statement, column)};
    }

    PieceRow Piece(int key, int number, int row) {
        PieceRow piece{Stored(key), Stored(number), Stored(row)};
        piece.text = Text(key);
        return piece;
    }

private:
    void Bind(int index, std::nullptr_t) { Check(sqlite3_bind_null(_statement, index)); }
    void Bind(int index, int64_t integer) { Check(sqlite3_bind_int64(_statement, index, integer)); }
    void Bind(int index, double fraction) { Check(sqlite3_bind_double(_statement, index, fraction)); }
    void Bind(int index, const QString& text) { Bind(index, QStringView(text)); }
    void Bind(int index, QStringView text) {
        // Kept until the statement has run, so that SQLite need not copy it.
        const QByteArray& bytes = _texts.emplace_back(text.toUtf8());
        Check(sqlite3_bind_text(_statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC));
    }
    void Bind(int index, const SettingValue& value) {
        std::visit([&](const auto& kind) { Bind(index, kind); }, value);
    }

    sqlite3_stmt* _statement = nullptr;
    std::vector<QByteArray> _texts;
    std::optional<Room> _room;
};

int64_t Pragma(sqlite3* connection, const char* sql) {
    Statement pragma(connection, sql);
    return pragma.NextRow() ? pragma.Integer(0) : 0;
}

// The room of the file that `connection` reads, with the pages of its log that a reading sees; and lets the readings
// of the connection take from a room. Out of line: inlined, its call of many arguments costs the caller's loops a
// register.
[[gnu::noinline]] Room PrepareBoundedReadings(sqlite3* connection) {
    Check(sqlite3_create_function_v2(connection, "given", -1, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, &TakeFromRoom,
                                     nullptr, nullptr, nullptr));
    // SQLite holds them to these, in a damaged file too.
    const int64_t pages = std::clamp<int64_t>(Pragma(connection, "PRAGMA page_count"), 0, int64_t{1} << 32);
    const int64_t size = std::clamp<int64_t>(Pragma(connection, "PRAGMA page_size"), 512, 65536);
    Statement encoding(connection, "PRAGMA encoding");
    const bool utf8 = encoding.NextRow() && encoding.Text(0) == "UTF-8";
    return {.rows = TimesTheFile * pages * ((size - 8) / 6), .bytes = TimesTheFile * pages * size * (utf8 ? 2 : 3) / 2};
}

// Whether the check finds the file damaged, or the error that ended it. An error tells of damage as a report does,
// unless it is of the disk.
struct Checked {
    bool damaged = true;
    std::optional<SqliteError> error;
};
Checked CheckFile(sqlite3* connection) {
    try {
        Statement check(connection, "PRAGMA integrity_check(1)");
        return {.damaged = !check.NextRow() || check.Utf8(0) != "ok"};
    } catch (const SqliteError& error) {
        return {.error = error};
    }
}

// Of a file that the check found damaged, once its tables are read: the error that tells of the damage, or nothing
// where the file is sound after all. A disk that fails for a while can make the check report a page that it could not
// read, and that the reads then read, so where the check reported damage only a second one confirms it. A check that
// ends in an error tells of damage as one that reports it does, unless the error is of the disk.
std::optional<SqliteError> ConfirmedDamage(sqlite3* connection, const Checked& first) {
    if (first.error) return first.error;
    const Checked second = CheckFile(connection);
    if (second.error && !second.error->MeansDamage()) throw *second.error;
    if (!second.damaged) return std::nullopt;
    return second.error.value_or(SqliteError(SQLITE_CORRUPT));
}

// A damaged page of the table gives up its other rows without an error: it may have lost a row, given one twice, or
// given another in its place. So in a damaged file a text counts as read whole only where the table and its index give
// the same rows for it, each exactly once on each side, with key and number as the file stores them. A row that is not
// once on each side leaves out the key that it names. An index that is damaged too, or whose walk gives more than its
// room, proves nothing.
std::set<QString> TextsNotProvedWhole(sqlite3* connection, const std::vector<PieceRow>& tableRows, const Room& room) {
    // How often the table and the index give each row.
    std::map<PieceRow, std::pair<int, int>> given;
    for (const PieceRow& row : tableRows) ++given[row].first;
    std::set<QString> unproved;
    try {
        // It holds the three columns, so SQLite reads them from the index alone.
        Statement listed(connection,
                         "SELECT key, number, rowid FROM pieces INDEXED BY sqlite_autoindex_pieces_1"
                         " WHERE given(?1, key, number)",
                         room);
        while (listed.NextRow()) ++given[listed.Piece(0, 1, 2)].second;
    } catch (const SqliteError& error) {
        if (!error.MeansDamage()) throw;
        for (const auto& [row, times] : given) unproved.insert(row.text);
    }
    for (const auto& [row, times] : given) {
        if (times != std::pair(1, 1)) unproved.insert(row.text);
    }
    return unproved;
}

} // namespace

// One transaction: its statements, each prepared when it is first needed, and the keys of the texts whose pieces it
// changes.
class SettingsDatabase::Writing {
public:
    enum Sql { UpdateValue, InsertValue, RemoveValue, UpdatePiece, InsertPiece, RemovePiece, RemovePieces, SqlCount };

    Writing(sqlite3* connection, std::vector<QString>& touched) : touched(touched), _connection(connection) {}

    Statement& operator[](Sql sql) {
        static constexpr std::array<const char*, SqlCount> texts = {
            "UPDATE settings SET value = ? WHERE key = ?",
            "INSERT INTO settings(key, value) VALUES(?, ?)",
            "DELETE FROM settings WHERE key = ?",
            "UPDATE pieces SET text = ? WHERE rowid = ?",
            "INSERT INTO pieces(key, number, text) VALUES(?, ?, ?)",
            "DELETE FROM pieces WHERE rowid = ?",
            "DELETE FROM pieces WHERE key = ?",
        };
        std::optional<Statement>& statement = _statements[sql];
        if (!statement) statement.emplace(_connection, texts[sql]);
        return *statement;
    }
    int64_t LastRow() const { return sqlite3_last_insert_rowid(_connection); }

    std::vector<QString>& touched;

private:
    sqlite3* _connection;
    std::array<std::optional<Statement>, SqlCount> _statements;
};

void SettingsDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

std::unordered_map<QString, SettingValue> SettingsDatabase::Load() {
    std::unordered_map<QString, SettingValue> values;
    try {
        // A disk that fails once can make a sound file look damaged or closed: only what a second reading confirms
        // counts.
        for (int reading = 1;; ++reading) {
            try {
                values.clear();
                Open();
                ReadInto(values);
                return values;
            } catch (const SqliteError& error) {
                if (reading == 1) continue;
                if (!error.MeansDamage()) throw;
                StartAfresh(values);
                return values;
            }
        }
    } catch (const SqliteError& error) {
        throw std::runtime_error(Format("{0} cannot be opened: {1}", _path, error.what()).toStdString());
    }
}

void SettingsDatabase::Open() {
    QDir().mkpath(QFileInfo(_path).absolutePath());
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(QFile::encodeName(_path), &connection);
    _connection.reset(connection);
    Check(result);
    // SQLite falls back to reading alone when the file cannot be opened for writing; every save would then fail.
    if (sqlite3_db_readonly(connection, "main") == 1) throw SqliteError(SQLITE_READONLY);
    sqlite3_busy_timeout(connection, 1000);
    // A long text is written anew when it goes into pieces, and zeroing each page it frees on the way would cost as
    // much again; "fast" clears only what is written anyway.
    ExecuteFirst(connection,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = FAST;"
                 "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);"
                 "CREATE TABLE IF NOT EXISTS pieces(key TEXT NOT NULL, number INTEGER NOT NULL, text TEXT NOT NULL,"
                 " PRIMARY KEY(key, number))",
                 _firstStatementSteps);
}

void SettingsDatabase::ReadInto(std::unordered_map<QString, SettingValue>& values) {
    sqlite3* connection = _connection.get();
    _pieces.clear();
    _strayPieces.clear();
    // Reading the rows does not touch the indexes, whose damage would fail every later write, so the whole file is
    // checked: first, so that the rows are kept for a proof only where it is damaged.
    const Checked checked = CheckFile(connection);
    const bool damaged = checked.damaged;
    // A damaged file can point many pointers of a page at one page, on several levels, and a reading would then give
    // the rows beneath them that many times over, to the power of the levels. There each reading stops once it has
    // given more than its room, and so proves nothing.
    std::optional<Room> room;
    if (damaged) room = PrepareBoundedReadings(connection);
    // The tables' own rows are read, never through an index: a damaged index skips rows without an error, and a text
    // read so would be rescued with a piece missing.
    std::set<QString> inPieces;
    Statement rows(connection,
                   room ? "SELECT key, value FROM settings NOT INDEXED WHERE given(?1, key, value)"
                        : "SELECT key, value FROM settings NOT INDEXED",
                   room);
    while (rows.NextRow()) {
        if (rows.IsNull(1))
            inPieces.insert(rows.Text(0));
        else
            values[rows.Text(0)] = rows.Value(1);
    }
    // A text joins the values only once all its pieces are read, so that a damaged file gives no part of one.
    std::unordered_map<QString, QString> texts;
    std::set<QString> misnumbered;
    std::vector<PieceRow> rowsRead;
    Statement pieces(connection,
                     room ? "SELECT rowid, key, number, text FROM pieces NOT INDEXED WHERE given(?1, key, number, text)"
                            " ORDER BY key, number"
                          : "SELECT rowid, key, number, text FROM pieces NOT INDEXED ORDER BY key, number",
                     room);
    while (pieces.NextRow()) {
        if (damaged) rowsRead.push_back(pieces.Piece(1, 2, 0));
        const QString key = pieces.Text(1);
        QString& text = texts[key];
        const qsizetype start = text.size();
        text += pieces.Text(3);
        TextPieces::Pieces& stored = _pieces[key];
        const int64_t number = pieces.Integer(2);
        // Numbers that are not whole or do not rise read in SQLite's order, but no change can go between them.
        if (!pieces.IsInteger(2) || (!stored.pieces.empty() && stored.pieces.back().number >= number))
            misnumbered.insert(key);
        stored.pieces.push_back({pieces.Integer(0), number, text.size() - start});
        stored.size = text.size();
    }
    for (const auto& [key, text] : texts) {
        if (inPieces.contains(key) && !misnumbered.contains(key)) continue;
        _pieces.erase(key);
        _strayPieces.insert(key);
    }
    std::set<QString> readFromPieces;
    for (const QString& key : inPieces) {
        if (const auto text = texts.find(key); text != texts.end()) {
            values[key] = std::move(text->second);
            if (damaged) readFromPieces.insert(key);
        }
    }
    if (!damaged) return;
    const auto damage = ConfirmedDamage(connection, checked);
    if (!damage) return;
    for (const QString& key : TextsNotProvedWhole(connection, rowsRead, *room)) {
        if (readFromPieces.contains(key)) values.erase(key);
    }
    throw *damage;
}

void SettingsDatabase::StartAfresh(const std::unordered_map<QString, SettingValue>& rescued) {
    _connection.reset();
    _pieces.clear();
    _strayPieces.clear();
    const auto kept = Files::SetAside(_path);
    if (!kept) throw SqliteError(SQLITE_CANTOPEN);
    for (const char* suffix : {"-wal", "-shm"}) QFile::rename(_path + suffix, *kept + suffix);
    Open();
    std::vector<Change> changes;
    changes.reserve(rescued.size());
    for (const auto& [key, value] : rescued) changes.push_back({key, value});
    Write(changes);
}

bool SettingsDatabase::Write(std::span<const Change> changes) {
    sqlite3* connection = _connection.get();
    // What becomes of their pieces counts only once the writing is committed.
    std::vector<QString> touched;
    try {
        Execute(connection, "BEGIN IMMEDIATE");
        Writing writing(connection, touched);
        for (const Change& change : changes) {
            const auto* text = change.value ? std::get_if<QString>(&*change.value) : nullptr;
            if (text && text->size() > TextPieces::Longest) {
                WriteText(writing, change.key, *text, change.unchanged);
                continue;
            }
            // An update keeps the row, and SQLite then writes only the pages of the value that differ, as long as its
            // length stays the same; a replacement would write all of them anew.
            if (!change.value) {
                writing[Writing::RemoveValue].Run(change.key);
            } else if (writing[Writing::UpdateValue].Run(*change.value, change.key) == 0) {
                writing[Writing::InsertValue].Run(change.key, *change.value);
            }
            RemovePieces(writing, change.key);
        }
        Execute(connection, "COMMIT");
        return true;
    } catch (const SqliteError& error) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        EngineLog::Error(Format("{0} could not be saved and will be tried again: {1}", _path, error.what()));
        // Those texts are written whole next time, with whatever pieces the file still holds of them removed.
        for (const QString& key : touched) {
            _pieces.erase(key);
            _strayPieces.insert(key);
        }
        return false;
    }
}

void SettingsDatabase::RemovePieces(Writing& writing, const QString& key) {
    if (!_pieces.contains(key) && !_strayPieces.contains(key)) return;
    writing.touched.push_back(key);
    writing[Writing::RemovePieces].Run(key);
    _pieces.erase(key);
    _strayPieces.erase(key);
}

void SettingsDatabase::WriteText(Writing& writing, const QString& key, const QString& text,
                                 std::optional<Unchanged> unchanged) {
    writing.touched.push_back(key);
    if (const auto stored = _pieces.find(key); stored != _pieces.end() && unchanged) {
        const auto rewrite = TextPieces::Change(stored->second, text, unchanged->start, unchanged->end);
        if (rewrite && WritePieces(writing, key, text, stored->second, *rewrite)) return;
    }
    // Otherwise it is cut anew, and all its rows go, with any that the rewrite above did not find where it should be.
    RemovePieces(writing, key);
    TextPieces::Pieces& pieces = _pieces[key] = TextPieces::Cut(text);
    WritePieces(writing, key, text, pieces, {.count = pieces.pieces.size()});
    if (writing[Writing::UpdateValue].Run(nullptr, key) == 0) writing[Writing::InsertValue].Run(key, nullptr);
}

bool SettingsDatabase::WritePieces(Writing& writing, const QString& key, QStringView text, TextPieces::Pieces& pieces,
                                   const TextPieces::Rewrite& rewrite) {
    for (const int64_t row : rewrite.removed)
        if (writing[Writing::RemovePiece].Run(row) != 1) return false;
    qsizetype at = rewrite.from;
    for (size_t index = rewrite.first; index < rewrite.first + rewrite.count; ++index) {
        TextPieces::Piece& piece = pieces.pieces[index];
        const QStringView part = text.sliced(at, piece.size);
        at += piece.size;
        if (piece.row == 0) {
            writing[Writing::InsertPiece].Run(key, piece.number, part);
            piece.row = writing.LastRow();
        } else if (writing[Writing::UpdatePiece].Run(part, piece.row) != 1) {
            return false;
        }
    }
    return true;
}
