#include "store/settings_database.h"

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

int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(result);
    return result;
}

void Execute(sqlite3* connection, const char* sql) {
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    bool NextRow() { return Check(sqlite3_step(_statement)) == SQLITE_ROW; }

    // The first column of the first row, when there is one.
    std::optional<int64_t> Integer(const auto&... values) {
        int index = 0;
        (Bind(++index, values), ...);
        std::optional<int64_t> result;
        if (NextRow()) result = sqlite3_column_int64(_statement, 0);
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
        _texts.clear();
        return result;
    }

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

    QString Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(_statement, column));
    }

    SettingValue Value(int column) {
        const int type = sqlite3_column_type(_statement, column);
        if (type == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(_statement, column)};
        if (type == SQLITE_FLOAT) return sqlite3_column_double(_statement, column);
        return Text(column);
    }

private:
    void Bind(int index, const SettingValue& value) {
        if (const auto* integer = std::get_if<int64_t>(&value)) {
            Check(sqlite3_bind_int64(_statement, index, *integer));
        } else if (const auto* fraction = std::get_if<double>(&value)) {
            Check(sqlite3_bind_double(_statement, index, *fraction));
        } else {
            // Kept until the statement has run, so that SQLite need not copy a text of some hundred kilobytes.
            const QByteArray& text = _texts.emplace_back(std::get<QString>(value).toUtf8());
            Check(sqlite3_bind_text(_statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_STATIC));
        }
    }

    sqlite3_stmt* _statement = nullptr;
    std::vector<QByteArray> _texts;
};

// Writes over the stored text of a key only where it changed, for a text that takes as many bytes as the stored one and
// reads the same outside `changed`. False, writing nothing, when the stored value is no text.
bool OverwriteChanged(sqlite3* connection, const QString& key, const QString& text, SettingsDatabase::Span changed) {
    Statement find(connection, "SELECT rowid FROM settings WHERE key = ?");
    const std::optional<int64_t> row = find.Integer(key);
    if (!row) return false;
    sqlite3_blob* opened = nullptr;
    if (sqlite3_blob_open(connection, "main", "settings", "value", *row, 1, &opened) != SQLITE_OK) return false;
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(opened, sqlite3_blob_close);
    const qsizetype stored = sqlite3_blob_bytes(blob.get());
    const QStringView all(text);
    const QByteArray bytes = all.sliced(changed.from, changed.to - changed.from).toUtf8();
    // The bytes before the change are counted from the nearer end.
    const qsizetype offset = changed.from <= text.size() - changed.to
                                 ? all.first(changed.from).toUtf8().size()
                                 : stored - bytes.size() - all.sliced(changed.to).toUtf8().size();
    if (offset < 0 || offset + bytes.size() > stored) return false;
    Check(sqlite3_blob_write(blob.get(), bytes.constData(), static_cast<int>(bytes.size()), static_cast<int>(offset)));
    return true;
}

} // namespace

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
    // A long text that changes its length is written anew, and zeroing each page it frees on the way would cost as
    // much again; "fast" clears only what is written anyway.
    Execute(connection,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = FAST;"
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
}

void SettingsDatabase::ReadInto(std::unordered_map<QString, SettingValue>& values) {
    Statement rows(_connection.get(), "SELECT key, value FROM settings");
    while (rows.NextRow()) values[rows.Text(0)] = rows.Value(1);
    // Reading the rows does not touch the index, whose damage would fail every later write.
    Statement check(_connection.get(), "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT);
}

void SettingsDatabase::StartAfresh(const std::unordered_map<QString, SettingValue>& rescued) {
    _connection.reset();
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
    try {
        Execute(connection, "BEGIN IMMEDIATE");
        // An update keeps the row, and SQLite then writes only the pages of a long value that differ, as long as its
        // length stays the same; a replacement would write all of them anew.
        Statement update(connection, "UPDATE settings SET value = ? WHERE key = ?");
        Statement insert(connection, "INSERT INTO settings(key, value) VALUES(?, ?)");
        Statement remove(connection, "DELETE FROM settings WHERE key = ?");
        for (const Change& change : changes) {
            if (!change.value) {
                remove.Run(change.key);
                continue;
            }
            const auto* text = std::get_if<QString>(&*change.value);
            const bool overwritten =
                change.changed && text && OverwriteChanged(connection, change.key, *text, *change.changed);
            if (!overwritten && update.Run(*change.value, change.key) == 0) insert.Run(change.key, *change.value);
        }
        Execute(connection, "COMMIT");
        return true;
    } catch (const SqliteError& error) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        EngineLog::Error(Format("{0} could not be saved and will be tried again: {1}", _path, error.what()));
        return false;
    }
}
