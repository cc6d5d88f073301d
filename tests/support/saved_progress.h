#pragma once

#include <map>
#include <set>

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "store/settings_database.h"

// What has reached the disk: the passed levels of each list in collection/, the coins and the daily trophies. It is
// read without the game, from a copy, so that reading changes nothing.
struct SavedProgress {
    std::map<QString, std::set<int>> levels;
    int64_t coins = 0;
    std::set<QString> trophies;
    QString version; // of the installed package

    static SavedProgress OnDisk() {
        SavedProgress saved;
        const QDir collection(Paths::Data("collection"));
        for (const QString& name : collection.entryList({"*.progress"}, QDir::Files)) {
            const QByteArray records = Files::Read(collection.filePath(name)).value_or("");
            for (qsizetype at = 0; at + 5 <= records.size(); at += 5)
                if (records[at + 4] == 1) saved.levels[name].insert(qFromLittleEndian<qint32>(records.data() + at));
        }
        const QTemporaryDir copy;
        for (const QString suffix : {"", "-wal"})
            QFile::copy(Paths::Data("settings.db" + suffix), copy.filePath("settings.db" + suffix));
        const auto values = SettingsDatabase(copy.filePath("settings.db")).Load();
        if (const auto found = values.find("__td_param_coinsAmount"); found != values.end())
            saved.coins = std::get<int64_t>(found->second);
        if (const auto found = values.find("APPLICATION_PACK_DATA_FILE_VERSION_PMData_Multicolor.cvr");
            found != values.end())
            saved.version = std::get<QString>(found->second);
        if (const auto found = values.find("DAILY_PROGRESS"); found != values.end()) {
            const auto store = ParseJson(std::get<QString>(found->second)).value_or(Json::object());
            for (const Json& month : store.value("_completedMonths", Json::array()))
                saved.trophies.insert(month.get<QString>());
        }
        return saved;
    }

    // Every level, coin and trophy of `earlier` is still here.
    void ExpectToKeep(const SavedProgress& earlier) const {
        for (const auto& [list, passed] : earlier.levels) {
            const auto kept = levels.find(list);
            for (const int level : passed)
                EXPECT_TRUE(kept != levels.end() && kept->second.contains(level)) << list.toStdString() << " " << level;
        }
        EXPECT_GE(coins, earlier.coins);
        EXPECT_TRUE(std::ranges::includes(trophies, earlier.trophies));
    }
};
