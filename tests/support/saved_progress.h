/*
 * Takes a snapshot of the player's progress from the files on disk and compares two such
 * snapshots. OnDisk reads the collection files, the statistics text and a copy of the settings
 * database into plain maps and sets. ExpectToKeep is called on the later snapshot with the earlier
 * one as its argument, and reports losses as GoogleTest failures. Values that are absent on disk
 * stay at their defaults or have no entry, so progress gained in between passes.
 */
#pragma once

#include <map>
#include <set>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "state/level_statistic.h"
#include "store/settings_database.h"

// What has reached the disk: the passed levels of each list in collection/, the level statistics, the coins, the
// daily trophies and days, the levels of each event, and the player's settings. It is read without the game, from a
// copy, so that reading changes nothing.
struct SavedProgress {
    // Keyed by file name, with its .progress ending.
    std::map<QString, std::set<int>> levels;
    int64_t coins = 0;
    std::set<QString> trophies;
    QString version; // of the installed package
    std::map<QString, LevelStatistic> statistics;
    std::map<QString, bool> dailyDays;                      // day: whether it is solved
    std::map<QString, std::map<QString, bool>> eventLevels; // event: level: whether it is solved
    // A switch that was never stored has no entry, and ExpectToKeep then does not compare it.
    std::map<QString, int64_t> settings;

    // The switches of the settings screen, by their stored keys.
    static constexpr const char* SettingKeys[] = {"disablesound", "disablehaptic", "classicmode",  "allow_difficulties",
                                                  "is_cursor_on", "control_mode",  "zoom_enabled", "lockscreen"};

    static SavedProgress OnDisk() {
        SavedProgress saved;
        const QDir collection(Paths::Data("collection"));
        for (const QString& name : collection.entryList({"*.progress"}, QDir::Files)) {
            const QByteArray records = Files::Read(collection.filePath(name)).value_or("");
            // A record is a four-byte little-endian level number and a flag byte: 7, 0, 0, 0, 1
            // means that level 7 is passed. The bound leaves out an incomplete tail, so of 12
            // bytes two records are read and the last 2 bytes ignored.
            for (qsizetype at = 0; at + 5 <= records.size(); at += 5)
                if (records[at + 4] == 1) saved.levels[name].insert(qFromLittleEndian<qint32>(records.data() + at));
        }
        const QString statistics = QString::fromUtf8(Files::Read(Paths::Data("level_statistics.txt")).value_or(""));
        for (const QString& entry : statistics.split(" ; ", Qt::SkipEmptyParts)) {
            const QStringList parts = entry.split(" : ");
            // An entry reads "key : statistic : ls"; one with another shape or ending is passed
            // over.
            if (parts.size() == 3 && parts[2] == "ls")
                saved.statistics[parts[0]] = LevelStatistic::FromString(parts[1]);
        }
        const QTemporaryDir copy;
        // The -wal file can hold committed changes that are not yet in the main file, so the copy
        // would miss them without it. A file that does not exist is simply not copied.
        for (const QString suffix : {"", "-wal"})
            QFile::copy(Paths::Data("settings.db" + suffix), copy.filePath("settings.db" + suffix));
        const auto values = SettingsDatabase(copy.filePath("settings.db")).Load();
        // An absent key leaves the coins at 0, while a value of another type makes std::get throw.
        if (const auto found = values.find("__td_param_coinsAmount"); found != values.end())
            saved.coins = std::get<int64_t>(found->second);
        if (const auto found = values.find("APPLICATION_PACK_DATA_FILE_VERSION_PMData_Multicolor.cvr");
            found != values.end())
            saved.version = std::get<QString>(found->second);
        if (const auto found = values.find("DAILY_PROGRESS"); found != values.end()) {
            // Text that does not parse becomes an empty object, which yields no trophies and no
            // days.
            const auto store = ParseJson(std::get<QString>(found->second)).value_or(Json::object());
            for (const Json& month : store.value("_completedMonths", Json::array()))
                saved.trophies.insert(month.get<QString>());
            // Kept in a variable because items() refers to the object it is called on, which must
            // outlive the loop.
            const Json days = store.value("_openedLevels", Json::object());
            for (const auto& [day, progress] : days.items())
                saved.dailyDays[QString::fromStdString(day)] = progress.value("_complete", 0) != 0;
        }
        for (const auto& [key, value] : values) {
            const QString* text = std::get_if<QString>(&value);
            // The type is tested first, since other settings hold numbers; the full key then names
            // the event.
            if (!text || !key.startsWith("SG_PROGRES_") || key.endsWith("_damaged")) continue;
            const auto store = ParseJson(*text).value_or(Json::object());
            const Json levels = store.value("startedLevels", Json::object());
            // Progress is a fraction here: 0.75 counts as unsolved and 1.0 as solved.
            for (const auto& [level, progress] : levels.items())
                saved.eventLevels[key][QString::fromStdString(level)] = progress.value("progress", 0.0) >= 1;
        }
        for (const char* name : SettingKeys) {
            if (const auto found = values.find(QString("__td_param_") + name); found != values.end())
                saved.settings[name] = std::get<int64_t>(found->second);
        }
        return saved;
    }

    // Every level, coin, trophy, daily day and event level of `earlier` is still here, solved as it was, with at
    // least its attempts and the same first solve; and each setting is as it was.
    void ExpectToKeep(const SavedProgress& earlier) const {
        for (const auto& [list, passed] : earlier.levels) {
            const auto kept = levels.find(list);
            // The check for the list comes first, so a list that is gone fails for its passed
            // levels without its iterator being read.
            for (const int level : passed)
                EXPECT_TRUE(kept != levels.end() && kept->second.contains(level)) << list.toStdString() << " " << level;
        }
        EXPECT_GE(coins, earlier.coins);
        // This needs both ranges sorted, which std::set guarantees.
        EXPECT_TRUE(std::ranges::includes(trophies, earlier.trophies));
        for (const auto& [key, statistic] : earlier.statistics) {
            const auto kept = statistics.find(key);
            // ASSERT leaves the function on failure, because the iterator is read next; the checks
            // after it are then not made.
            ASSERT_TRUE(kept != statistics.end()) << key.toStdString();
            EXPECT_GE(kept->second.Attempts, statistic.Attempts) << key.toStdString();
            // Without an earlier first solve there is nothing to keep, and the level may have
            // gained one since.
            if (statistic.TimeFirst > 0) {
                EXPECT_EQ(kept->second.TimeFirst, statistic.TimeFirst) << key.toStdString();
            }
        }
        ExpectToKeepSolved(dailyDays, earlier.dailyDays, "day");
        for (const auto& [event, levels] : earlier.eventLevels) {
            const auto kept = eventLevels.find(event);
            ASSERT_TRUE(kept != eventLevels.end()) << event.toStdString();
            ExpectToKeepSolved(kept->second, levels, event);
        }
        for (const auto& [name, value] : earlier.settings) {
            const auto kept = settings.find(name);
            EXPECT_TRUE(kept != settings.end() && kept->second == value) << name.toStdString();
        }
    }

private:
    static void ExpectToKeepSolved(const std::map<QString, bool>& now, const std::map<QString, bool>& earlier,
                                   const QString& what) {
        for (const auto& [name, solved] : earlier) {
            const auto kept = now.find(name);
            // As false is less than true, a day may go from unsolved to solved but not back. An
            // unsolved one must still have its entry.
            EXPECT_TRUE(kept != now.end() && kept->second >= solved) << what.toStdString() << " " << name.toStdString();
        }
    }
};
