#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>

#include <QString>

struct sqlite3;

using SettingValue = std::variant<int64_t, double, QString>;

// The SQLite file behind the settings store: one table of keys and values, where a value's SQLite type is its kind.
class SettingsDatabase {
public:
    // Characters [from, to) of a text.
    struct Span {
        qsizetype from = 0;
        qsizetype to = 0;
    };
    struct Change {
        QString key;
        std::optional<SettingValue> value; // Nothing deletes the key.
        // A text that differs from the stored one only here, and takes as many bytes in UTF-8: only this part is
        // written.
        std::optional<Span> changed;
    };

    explicit SettingsDatabase(QString path) : _path(std::move(path)) {}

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

    void Open();
    void ReadInto(std::unordered_map<QString, SettingValue>& values);
    void StartAfresh(const std::unordered_map<QString, SettingValue>& rescued);

    QString _path;
    std::unique_ptr<sqlite3, Close> _connection;
};
