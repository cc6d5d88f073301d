/*
 * Breaks the stored files of a short game in different ways and checks that the game still starts
 * and that progress survives. The fixture plays that game once and keeps a copy of its files in
 * reference; each run begins by copying them back, so that faults do not add up. What the disk
 * holds after a run is then compared with saved, the progress read before any fault. The faults
 * are damaged files, damaged JSON values inside the settings database, and file operations that
 * fail.
 */
#include <QDirIterator>

#include "playtest/playtest.h"
#include "state/game_data.h"
#include "support/board_player.h"
#include "support/failing_database_disk.h"
#include "support/level_shortcut.h"
#include "support/log_watch.h"
#include "support/profile.h"
#include "support/saved_progress.h"

namespace {

// Every file under the folder, by its path inside it.
QStringList FilesUnder(const QString& folder) {
    QStringList names;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names.append(QDir(folder).relativeFilePath(files.next()));
    // QDirIterator promises no order; sorting makes the runs follow the same one each time.
    names.sort();
    return names;
}

void CopyFolder(const QString& from, const QString& to) {
    // Emptying the target removes what an earlier run left, such as .damaged files. It is also
    // needed because QFile::copy does not overwrite.
    QDir(to).removeRecursively();
    for (const QString& name : FilesUnder(from)) {
        // QFile::copy does not create folders, so the one for a nested file is made first.
        QDir().mkpath(QFileInfo(to + '/' + name).absolutePath());
        QFile::copy(from + '/' + name, to + '/' + name);
    }
}

// A start may lead to the menu or straight into a level, and either will do. False if neither
// shows within 20 seconds.
bool Started(Playtest& game) {
    return game.WaitUntil(
        [&] {
            const QStringList screens = game.Look().screens;
            return screens.contains("Main Menu") || screens.contains("Game");
        },
        20);
}

using Damage = std::pair<const char*, std::function<QByteArray(const QByteArray&)>>;
const Damage Damages[] = {
    {"emptied", [](const QByteArray&) { return QByteArray(); }},
    {"cut short", [](const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }},
    {"garbage", [](const QByteArray& bytes) { return QByteArray(std::max<qsizetype>(bytes.size(), 64), '\x9c'); }},
};

// A player who has passed a level, collected two daily trophies, solved a day and an event level, has coins, level
// statistics and the sound and vibration off, as the disk keeps them.
struct ShortGame : testing::Test {
    ShortGame() {
        {
            // The inner block closes the database before the game opens the same file.
            SettingsDatabase settings(Paths::Data("settings.db"));
            settings.Load();
            const SettingsDatabase::Change changes[]{
                {"DAILY_PROGRESS", R"({"_completedMonths":["2026-10-01T00:00:00","2026-11-01T00:00:00"],)"
                                   R"("_installDate":"2026-10-01T00:00:00","isTutorialShown":true,)"
                                   R"("_openedLevels":{"2026-12-20T00:00:00":{"_progress":1.0,"_complete":1}}})"},
                {"SG_PROGRES_winter",
                 R"j({"startedLevels":{"(0, 0)":{"progress":1.0,"attepmts":0,"savedData":null}}})j"},
                {"__td_param_disablesound", int64_t{1}},
                {"__td_param_disablehaptic", int64_t{1}},
            };
            EXPECT_TRUE(settings.Write(changes));
        }
        EXPECT_TRUE(Files::WriteAtomically(Paths::Data("level_statistics.txt"),
                                           "b_1f333 : 3,0 : ls ; e_1f3a8 : 2,41.5 : ls ; opt_sound_ch : 1,0 : ls"));
        {
            Playtest game;
            OpenLevel(game, 5);
            BoardPlayer(game).Solve();
            game.Await("Win Screen");
            game.Press("continue");
            game.Wait(3);
        }
        // Read only after the block above has quit the game, so that whatever is written on
        // quitting is included.
        saved = SavedProgress::OnDisk();
        // What the faults below must not cost.
        EXPECT_EQ(saved.statistics["e_1f3a8"], (LevelStatistic{2, 41.5F}));
        // This level is not in the statistics text written above, so its attempt comes from the
        // game just played.
        EXPECT_EQ(saved.statistics["b_1f337"].Attempts, 1);
        EXPECT_TRUE(saved.dailyDays["2026-12-20T00:00:00"]);
        EXPECT_TRUE(saved.eventLevels["SG_PROGRES_winter"]["(0, 0)"]);
        EXPECT_EQ(saved.settings["disablesound"], 1);
        // Copied after the checks, which make sure that there is progress of these kinds to lose.
        // Without it the later comparisons could pass on nothing.
        CopyFolder(Paths::Data(), reference.path());
    }

    // Starts the game on the short game's files with this one damaged, and quits.
    QStringList StartWith(const QString& name, const QByteArray& bytes) {
        CopyFolder(reference.path(), Paths::Data());
        EXPECT_TRUE(Files::WriteAtomically(Paths::Data(name), bytes));
        const LogWatch log;
        {
            Playtest game;
            EXPECT_TRUE(Started(game));
            game.Wait(3);
        }
        // Listed once the game has quit. The names are relative to the data folder, so the caller
        // can pass them to Paths::Data.
        return FilesUnder(Paths::Data()).filter(".damaged");
    }

    const Profile profile;
    QTemporaryDir reference;
    SavedProgress saved;
};

// The player's own files, as opposed to content that the game can copy again from its packages.
bool IsPlayers(const QString& name) {
    return !name.endsWith(".cvr") && !name.startsWith("one_line_map_data/");
}

TEST_F(ShortGame, EachFileDamagedInTurnIsSetAsideOrCopiedAgainAndTheRestIsKept) {
    for (const QString& name : FilesUnder(reference.path())) {
        // Taken from the reference, as the data folder still holds the outcome of the previous
        // run.
        const QByteArray good = Files::Read(reference.filePath(name)).value();
        for (const auto& [damage, damage_] : Damages) {
            SCOPED_TRACE(name.toStdString() + " " + damage);
            const QByteArray damaged = damage_(good);
            const QStringList aside = StartWith(name, damaged);
            SavedProgress after = SavedProgress::OnDisk();
            // Losing this file excuses the loss of what it stores, so those fields are filled in
            // from saved before the comparison. The rest, such as the statistics, must still have
            // survived.
            if (name == "settings.db") {
                after.coins = saved.coins;
                after.trophies = saved.trophies;
                after.dailyDays = saved.dailyDays;
                after.eventLevels = saved.eventLevels;
                after.settings = saved.settings;
            }
            if (name == "level_statistics.txt") after.statistics = saved.statistics;
            after.ExpectToKeep(saved);
            // Content has to be back in its original bytes. Setting the damaged file aside would
            // not be enough.
            if (!IsPlayers(name)) {
                EXPECT_EQ(Files::Read(Paths::Data(name)), good);
                continue;
            }
            // Nothing the player had is gone: the damaged bytes are where they were, or kept aside.
            const bool kept = damaged.isEmpty() || Files::Read(Paths::Data(name)) == damaged ||
                              std::ranges::any_of(aside, [&](const QString& file) {
                                  return file.startsWith(name) && Files::Read(Paths::Data(file)) == damaged;
                              });
            EXPECT_TRUE(kept) << aside.join(", ").toStdString();
            // An emptied database holds nothing worth keeping, so only the other two kinds of
            // damage must leave this copy.
            if (name == "settings.db" && !damaged.isEmpty()) {
                EXPECT_THAT(aside, testing::Contains("settings.db.damaged"));
            }
        }
    }
}

TEST_F(ShortGame, EachStoredJsonValueDamagedInTurnIsSetAsideAndTheRestIsKept) {
    const auto values = SettingsDatabase(reference.filePath("settings.db")).Load();
    int damagedValues = 0;
    for (const auto& [key, value] : values) {
        const QString* text = std::get_if<QString>(&value);
        // Only text that looks like a JSON object or array is damaged; numbers and plain text are
        // passed over.
        if (!text || !(text->startsWith('{') || text->startsWith('['))) continue;
        ++damagedValues;
        for (const auto& [damage, damage_] : Damages) {
            SCOPED_TRACE(key.toStdString() + " " + damage);
            // Latin-1 turns each byte into one character. Even a cut through the middle of a UTF-8
            // character thus gives a string that can be stored and later compared exactly.
            const QString damaged = QString::fromLatin1(damage_(text->toUtf8()));
            CopyFolder(reference.path(), Paths::Data());
            {
                SettingsDatabase settings(Paths::Data("settings.db"));
                settings.Load();
                const SettingsDatabase::Change change{key, damaged};
                ASSERT_TRUE(settings.Write({&change, 1}));
            }
            {
                Playtest game;
                EXPECT_TRUE(Started(game));
                game.Wait(3);
            }
            SavedProgress after = SavedProgress::OnDisk();
            // One damaged value excuses only what is stored under its own key: here the trophies
            // and the days, below a single event. Everything else must match saved.
            if (key == "DAILY_PROGRESS") {
                after.trophies = saved.trophies;
                after.dailyDays = saved.dailyDays;
            }
            if (saved.eventLevels.contains(key)) after.eventLevels[key] = saved.eventLevels[key];
            after.ExpectToKeep(saved);
            const auto stored = SettingsDatabase(Paths::Data("settings.db")).Load();
            const auto valueNow = stored.find(key);
            // The damaged text must still be found, under its own key or under one such as
            // DAILY_PROGRESS_damaged. Unlike an emptied file, an emptied value is not exempt.
            const auto aside = stored.find(key + "_damaged");
            const bool kept = (valueNow != stored.end() && valueNow->second == SettingValue(damaged)) ||
                              (aside != stored.end() && aside->second == SettingValue(damaged));
            EXPECT_TRUE(kept);
        }
    }
    // Guards against a loop that skipped nearly everything and so proved nothing.
    EXPECT_GT(damagedValues, 3);
}

TEST_F(ShortGame, EachFileOperationFailingInTurnCostsNothingThatWasSaved) {
    const auto playAndQuit = [&] {
        Playtest game;
        EXPECT_TRUE(Started(game));
        OpenLevel(game, 5);
        BoardPlayer(game).Solve();
        game.Await("Win Screen");
        game.Press("continue");
        game.Wait(2);
    };
    const FailingDatabaseDisk database;
    CopyFolder(reference.path(), Paths::Data());
    // With 0 no operation fails. This first round only counts: the next call returns the number of
    // operations made, which sets the length of the loop. If it is 40, the game is played 40 more
    // times, with the 1st, then the 2nd, and so on up to the 40th operation failing.
    Files::FailOperation(0);
    playAndQuit();
    const int operations = Files::FailOperation(0);
    for (int failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(failing);
        CopyFolder(reference.path(), Paths::Data());
        Files::FailOperation(failing);
        try {
            playAndQuit();
        } catch (const std::runtime_error& error) {
            // A database that cannot be read at the start is not played on, lest its progress be overwritten.
            EXPECT_THAT(error.what(), testing::HasSubstr("settings.db cannot be opened"));
        }
        // The fault is lifted before the second start, which shows whether an ordinary launch can
        // cope with what the failure left on the disk.
        Files::FailOperation(0);
        {
            Playtest game;
            EXPECT_TRUE(Started(game));
            game.Wait(2);
        }
        SavedProgress::OnDisk().ExpectToKeep(saved);
        // Each round starts the game twice, so the first failure ends the loop; the trace names
        // the operation.
        if (HasFailure()) break;
    }
    std::cout << "A short game makes " << operations << " file operations\n";
    // Too small a count would mean that the loop had hardly tested anything.
    EXPECT_GT(operations, 10);
}

} // namespace
