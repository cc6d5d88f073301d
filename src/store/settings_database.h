#pragma once

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <variant>

#include <QString>

#include "store/text_pieces.h"

struct sqlite3;

using SettingValue = std::variant<int64_t, double, QString>;

// The SQLite file behind the settings store: a table of keys and values, where a value's SQLite type is its kind. A
// long text is kept instead in a second table, in pieces (`TextPieces`), and its value in the first is null; a change
// to a few places of it then writes only the pieces around them. A file that holds long texts whole, as earlier
// versions wrote them, reads the same, and each such text goes into pieces when it is next written.
class SettingsDatabase {
public:
    // Of a text that differs from the stored one only between them: how many characters at its start and at its end
    // are as stored.
    struct Unchanged {
        qsizetype start = 0;
        qsizetype end = 0;
    };
    struct Change {
        QString key;
        std::optional<SettingValue> value; // Nothing deletes the key.
        // Of a text; without it the text is written whole.
        std::optional<Unchanged> unchanged;
    };

    // The steps of SQLite's virtual machine that the first statement on a file may take. It reads the file's list of
    // tables, of four entries in a file of this game, in some sixty steps, and makes the tables of a new file in under
    // two hundred.
    static constexpr int64_t FirstStatementSteps = 2000;

    explicit SettingsDatabase(QString path, int64_t firstStatementSteps = FirstStatementSteps)
        : _path(std::move(path)), _firstStatementSteps(firstStatementSteps) {}

    // A file is read a second time before it counts as damaged or closed. A damaged file is set aside, and what could
    // still be read from it goes into a new one. A sound file that cannot be opened for writing, or read, throws
    // std::runtime_error: playing on without it would overwrite the player's progress.
    std::unordered_map<QString, SettingValue> Load();
    // All or nothing. A failure is logged.
    bool Write(std::span<const Change> changes);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };
    class Writing;

    void Open();
    void ReadInto(std::unordered_map<QString, SettingValue>& values);
    void StartAfresh(const std::unordered_map<QString, SettingValue>& rescued);
    void WriteText(Writing& writing, const QString& key, const QString& text, std::optional<Unchanged> unchanged);
    void RemovePieces(Writing& writing, const QString& key);
    // False when a row to be written over or removed is not there.
    static bool WritePieces(Writing& writing, const QString& key, QStringView text, TextPieces::Pieces& pieces,
                            const TextPieces::Rewrite& rewrite);

    QString _path;
    int64_t _firstStatementSteps;
    std::unique_ptr<sqlite3, Close> _connection;
    // Of the texts kept in pieces, as the file holds them.
    std::unordered_map<QString, TextPieces::Pieces> _pieces;
    // Keys of which the file may hold pieces that no value uses, as when an earlier version wrote the value whole, or
    // holds pieces not known which, after a writing that failed.
    std::set<QString> _strayPieces;
};
