/*
 * Checks how passed levels are kept on disk and how the one-line sequence picks its next level
 * from map files. A difficulty has a list of levels in the order of passing and a file of flags in
 * level order, and the tests compare both byte for byte. Most tests put counters, settings or
 * files into a certain state, often a damaged one, call SyncProgress or restart the game, and look
 * at what was mended. The later ones serve map packages over HTTP and check when new maps are
 * taken in and what becomes of the progress.
 */
#include "picture/picture_data.h"
#include "state/state_fixture.h"
#include "support/http_server.h"
#include "support/log_watch.h"

namespace {

using enum Difficulty;
using PassedLevelsTest = StateTest;
using OneLineTest = StateTest;

constexpr auto EasyList = "collection/easy.progress";
constexpr auto EasyFlags = "collection/easy_passed.progress";

// Five bytes: the level as a little-endian 32-bit number, then the passed byte. Both files use
// this form, but the list names just the passed levels, while the flags hold a record for each
// level up to the highest passed, with 0 for those not passed.
QByteArray Record(qint32 level, quint8 passed = 1) {
    return LittleEndian(level, passed);
}

// The number of ids gathered so far is the next index, and the loop ends at the first index
// without an item.
QStringList Ids(const PassedPicturesData& pictures) {
    QStringList ids;
    while (const auto item = pictures.Item(static_cast<int>(ids.size()))) ids << item->Id;
    return ids;
}

TEST_F(PassedLevelsTest, FilesStartFromTheCountersAndGrowInTheOrderOfPassing) {
    Entry(easy).SetProgress(1);
    EXPECT_FALSE(Entry(easy).AppendLevel(4)) << "the files are not written yet";
    // Progress 1 stands for level 0 passed, so the files start with that one record.
    Entry(easy).SyncProgress();
    EXPECT_TRUE(Entry(easy).AppendLevel(4));
    EXPECT_TRUE(Entry(easy).AppendLevel(2));
    // A level already in the list and a negative one are both refused and leave the files as they
    // are.
    EXPECT_FALSE(Entry(easy).AppendLevel(4));
    EXPECT_FALSE(Entry(easy).AppendLevel(-1));

    EXPECT_EQ(DataFile(EasyList), Record(0) + Record(4) + Record(2));
    // Appending 4 fills levels 1 to 3 with zero flags; appending 2 then turns its flag on in
    // place, without adding a record.
    EXPECT_EQ(DataFile(EasyFlags), Record(0) + Record(1, 0) + Record(2) + Record(3, 0) + Record(4));
    // Level 5 lies past the last flag and counts as not passed.
    EXPECT_FALSE(Entry(easy).IsLevelPassed(5));
}

TEST_F(PassedLevelsTest, ATornRecordIsCutOffBeforeTheNextIsAppended) {
    Entry(easy).SyncProgress();
    // One whole record and three bytes of a second, eight bytes in all. Appending straight after
    // them would shift the new record off the five-byte grid.
    for (const auto file : {EasyList, EasyFlags}) WriteDataFile(file, Record(0) + Record(1).left(3));
    EXPECT_TRUE(Entry(easy).AppendLevel(2));
    EXPECT_EQ(DataFile(EasyList), Record(0) + Record(2));
    // The torn record for level 1 is not believed: its place is filled with a zero flag.
    EXPECT_EQ(DataFile(EasyFlags), Record(0) + Record(1, 0) + Record(2));
}

TEST_F(PassedLevelsTest, LostFilesCostNoPictures) {
    Entry(easy).SetProgress(2);
    Entry(easy).SyncProgress();
    QDir(Paths::Data("collection")).removeRecursively();
    // With the files gone, the counter of 2 is enough to name levels 0 and 1 again.
    EXPECT_EQ(Ids(*Game().GetLevelsForDifficulty(easy, false)), QStringList({"e0", "e1"}));
    Win();
    EXPECT_EQ(DataFile(EasyList), Record(0) + Record(1) + Record(2));
}

TEST_F(PassedLevelsTest, FilesThatOutliveTheSettingsKeepTheirLevels) {
    Entry(easy).SetProgress(2);
    Entry(easy).SyncProgress();
    ASSERT_TRUE(Entry(easy).AppendLevel(6));
    Entry(easy).SetProgress(0);
    // The counters now say that nothing was passed while the files name three levels, and the
    // files must win.
    Prefs::Instance().DeleteAll();
    Entry(easy).SyncProgress();
    EXPECT_EQ(DataFile(EasyList), Record(0) + Record(1) + Record(6));
    EXPECT_TRUE(Entry(easy).IsLevelPassed(6));
}

// The two files hold the same levels, so either can be mended from the other. The order of passing
// stands in the list alone, which is why a mended list is checked by its levels and not by its
// bytes.
TEST_F(PassedLevelsTest, AListAndFlagsThatDisagreeAreMendedFromEachOtherAndKeptAside) {
    const QByteArray list = Record(0) + Record(4) + Record(2);
    const QByteArray flags = Record(0) + Record(1, 0) + Record(2) + Record(3, 0) + Record(4);
    // The damages are an empty file, a cut inside the third record, bytes that are no records at
    // all, a negative level, and a passed byte of 3.
    const struct {
        const char* file;
        QByteArray damaged;
    } damages[] = {{EasyFlags, ""},
                   {EasyFlags, flags.left(12)},
                   {EasyFlags, QByteArray(flags.size(), '\x9c')},
                   {EasyList, ""},
                   {EasyList, Record(0) + Record(-7) + Record(4)},
                   {EasyList, Record(0) + Record(2) + Record(4, 3)}};
    Entry(easy).SyncProgress();
    for (const auto& [file, damaged] : damages) {
        SCOPED_TRACE(std::string(file) + " " + damaged.toHex().toStdString());
        // Clears the copies of the round before, so that the one read below was made in this
        // round.
        for (const QString name : {EasyList, EasyFlags}) QFile::remove(Paths::Data(name + ".damaged"));
        WriteDataFile(EasyList, list);
        WriteDataFile(EasyFlags, flags);
        WriteDataFile(file, damaged);
        Entry(easy).SyncProgress();
        EXPECT_EQ(DataFile(EasyFlags), flags);
        // The file that was not damaged must be unchanged. The comparison is between pointers,
        // which works because the table holds these very constants.
        EXPECT_EQ(DataFile(file == EasyFlags ? EasyList : EasyFlags), file == EasyFlags ? list : flags);
        EXPECT_EQ(DataFile(QString(file) + ".damaged"), damaged);
        for (const int level : {0, 2, 4}) EXPECT_TRUE(Entry(easy).IsLevelPassed(level)) << level;
    }
}

TEST_F(PassedLevelsTest, TheEasyCollectionBeginsWithTheBasicPictures) {
    Entry(basic).InitProgress({0, 1});
    Entry(easy).InitProgress({7, 5});
    for (const bool isOneLine : {false, true}) {
        const auto pictures = Game().GetLevelsForDifficulty(easy, isOneLine);
        EXPECT_EQ(pictures->Count(), 4);
        EXPECT_EQ(Ids(*pictures), QStringList({"b0", "b1", "e7", "e5"}));
        EXPECT_EQ(pictures->GetPictureDifficulty(1), basic);
        EXPECT_EQ(pictures->GetPictureDifficulty(2), easy);
        // The sprite's grey value gives its level: position 2 is the first easy picture, level 7.
        // A position of -1 gives an empty image.
        EXPECT_EQ(pictures->GetLevelSprite(2).pixelColor(0, 0), QColor(7, 7, 7));
        EXPECT_TRUE(pictures->GetLevelSprite(-1).isNull());
    }
}

// With positions 1 and 3 basic, a map of five goes on with 0, 2, 4 and then 0 again. Without basic
// positions it repeats all five, and so it does when all are basic, as there would be nothing left
// to choose from.
TEST_F(OneLineTest, PastItsEndAMapCyclesOverItsPositionsThatAreNotBasic) {
    const struct {
        std::vector<qint32> basics;
        std::vector<int> nextEntries;
    } cases[] = {{{3, 1}, {0, 2, 4, 0, 2}},
                 {{0, 1}, {2, 3, 4, 2}},
                 {{}, {0, 1, 2, 3, 4, 0}},
                 {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 0}}};
    for (const auto& [basics, nextEntries] : cases) {
        LevelMap map(Paths::Data("map"));
        ASSERT_TRUE(map.Write(MapFile({{easy, 0}, {easy, 1}, {easy, 2}, {easy, 3}, {easy, 4}}, basics)) && map.Init());
        std::vector<int> entries;
        while (entries.size() < nextEntries.size()) {
            // Length() is the first position past the end, so the entries are read from there
            // onwards.
            entries.push_back(map.ItemAt(map.Length() + static_cast<int>(entries.size())).value().levelIndex);
        }
        EXPECT_EQ(entries, nextEntries);
    }
}

TEST_F(OneLineTest, LevelsPassedInOneModeAreSteppedOverInTheOther) {
    Game().CurrentDifficulty = one_line;
    QStringList played;
    for (int position = 0; position < 3; ++position) {
        played << Game().GetNextPicture()->Id();
        Win();
    }
    EXPECT_EQ(played, QStringList({"b0", "e1", "e0"}));
    EXPECT_EQ(Entry(one_line).Loc(), "game_difficulty_0");

    Game().ToggleAllowDifficulties(true);
    // The two easy levels won in the sequence move the easy progress on to 2, so they are not
    // offered again.
    EXPECT_EQ(Entry(easy).Progress(), 2);
    EXPECT_EQ(Entry(easy).PassedLevelsCount(), 0) << "they count for the sequence, not twice";
    EXPECT_EQ(Game().CurrentDifficulty, one_line);

    Game().CurrentDifficulty = basic;
    Win();
    Game().ToggleAllowDifficulties(false);
    // One win in basic takes the sequence from position 3 to 4, where a hard level waits, and the
    // count rises with it.
    EXPECT_EQ(Entry(one_line).Progress(), 4);
    EXPECT_EQ(Entry(one_line).Difficulty(), hard);
    EXPECT_EQ(Entry(one_line).PassedLevelsCount(), 4);
}

// Basic already has a file and keeps its single record for level 5; the earlier progress is
// written just where no file existed.
TEST_F(OneLineTest, EarlierProgressIsCopiedIntoTheDifficultiesThatHaveNoFiles) {
    Entry(basic).InitProgress({5});
    Entry(one_line).SetPrevProgress(2);
    Entry(one_line).SyncProgress();
    EXPECT_EQ(DataFile("collection/basic.progress"), Record(5));
    EXPECT_EQ(DataFile(EasyList), Record(0));
    EXPECT_EQ(DataFile("collection/hard_passed.progress"), "");
}

TEST_F(OneLineTest, TheSequenceTestChoosesTheMapAndAChangeOfGroupStartsItAgain) {
    // The group is stored before the restart, so that the restarted game finds it when the tests
    // are announced as ready.
    const auto startInGroup = [&](const QString& group) {
        Prefs::Instance().SetString("__td_param_ab_sequence_group", group);
        Restart();
        Game().OnAbTestInited();
    };
    startInGroup("ab_sequence3_new");
    EXPECT_EQ(Entry(one_line).Level(1)->Id(), "e5");
    Entry(one_line).SetProgress(4);
    // The same group again must not count as a change, so the position of 4 survives.
    startInGroup("ab_sequence3_new");
    EXPECT_EQ(Entry(one_line).Progress(), 4);
    startInGroup("ab_sequence4_new");
    EXPECT_EQ(Entry(one_line).Progress(), 0);
    // The position is not lost on a change of group: it moves to the previous progress, and the
    // new map starts at 0.
    EXPECT_EQ(Entry(one_line).PrevProgress(), 4);
}

TEST_F(OneLineTest, AMissingOrDamagedMapIsWrittenAgainAndThePositionKept) {
    const QString file = "one_line_map_data/line_1.data";
    const QByteArray sound = DataFile(file);
    Entry(one_line).SetProgress(1);
    // No value stands for a missing file. The others are an empty file, one three bytes short, a
    // leading number of -1, and two that keep their length but have altered contents.
    const std::optional<QByteArray> damages[] = {
        std::nullopt,
        "",
        sound.chopped(3),
        LittleEndian(qint32{-1}) + sound.mid(4),
        sound.chopped(4) + "junk",
        QByteArray(sound).replace(9, 1, "\x07")}; // the last sends position 1 to the sequence itself
    for (const auto& damaged : damages) {
        QFile::remove(Paths::Data(file));
        if (damaged) WriteDataFile(file, *damaged);
        Restart();
        EXPECT_EQ(Entry(one_line).Level(Entry(one_line).Progress())->Id(), "e1");
        // The rewritten file must match the sound one exactly, so a map that merely happens to
        // give the right level does not pass.
        EXPECT_EQ(DataFile(file), sound);
    }
}

TEST_F(OneLineTest, NewerMapsFromTheServerReplaceTheOldWhileTheGameRuns) {
    PackageBuilder package;
    for (int map = 0; map < 12; ++map) package.Add(Format("PMG/line_{0}", map), MapFile({{expert, 7}}));
    HttpServer server;
    server.Serve("/10.0/OneLineData.cvr", package.Build());
    // The address is known once the server exists, and the settings have to be written before the
    // restart that reads them.
    profile.WriteConfig({{"content_server", server.Address()}, {"remote", {{"one_line_server_version", "10.0"}}}});
    Restart();
    Entry(one_line).SetProgress(2);
    // The old map stays in use until the new package has been taken in.
    EXPECT_EQ(Entry(one_line).Level(0)->Id(), "b0");

    // The return to position 0 is the sign that the new maps are in place; the old position is
    // then found in the previous progress.
    ASSERT_TRUE(Player().WaitForIo([] { return Entry(one_line).Progress() == 0; }));
    EXPECT_EQ(Entry(one_line).PrevProgress(), 2);
    EXPECT_EQ(Entry(one_line).Level(0)->Id(), "ex7");
}

TEST_F(OneLineTest, MapsThatNameLevelsBeyondTheContentAreRefusedAndTheProgressKept) {
    const QByteArray installed = DataFile(OneLineMaps::PackName);
    const QByteArray installedMap = DataFile("one_line_map_data/line_1.data");
    HttpServer server;
    profile.WriteConfig({{"content_server", server.Address()}, {"remote", {{"one_line_server_version", "10.0"}}}});
    // Levels count from 0, so with ten of them level 10 is the first that does not exist. The
    // faulty maps are 1, 4 and 11 of the twelve, so a fault outside the map being played must be
    // found as well.
    const std::tuple<int, LevelMapItem, const char*> faults[] = {
        {1, {easy, LevelCount}, "names level 10 of easy, which has 10"},
        {4, {hard, 100'000'000}, "names level 100000000 of hard, which has 10"},
        {11, {expert, std::numeric_limits<qint32>::max()}, "names level 2147483647 of expert, which has 10"},
    };
    for (const auto& [faultyMap, entry, complaint] : faults) {
        SCOPED_TRACE(complaint);
        PackageBuilder package;
        for (int map = 0; map < 12; ++map) {
            package.Add(Format("PMG/line_{0}", map),
                        MapFile({{basic, 0}, map == faultyMap ? entry : LevelMapItem{easy, 3}, {hard, 2}}));
        }
        server.Serve("/10.0/OneLineData.cvr", package.Build());
        // Made anew before each restart, so that the single complaint expected below belongs to
        // this round.
        const LogWatch log;
        Restart();
        Entry(one_line).SetPrevProgress(3);
        Entry(one_line).SetProgress(1);
        // Ends on the complaint or on a replaced package, so a wrong acceptance shows up without
        // waiting for the time limit.
        Player().WaitForIo([&] { return log.Count(complaint) > 0 || DataFile(OneLineMaps::PackName) != installed; });
        EXPECT_EQ(log.Count(complaint), 1);
        ASSERT_EQ(DataFile(OneLineMaps::PackName), installed);
        ASSERT_EQ(DataFile("one_line_map_data/line_1.data"), installedMap);
        // The stored version must stay with the maps that are still installed, or it would claim
        // the refused ones.
        EXPECT_EQ(Prefs::Instance().GetString(ServerAssetController::GetAssetVersionKey(OneLineMaps::PackName)), "9.9");

        // The earlier progress goes into the passed-level files from the maps in place, and play goes on from there.
        Entry(one_line).SyncProgress();
        EXPECT_EQ(DataFile(EasyFlags), Record(0));
        EXPECT_EQ(DataFile("collection/hard_passed.progress"), "");
        Game().CurrentDifficulty = one_line;
        Win();
        EXPECT_EQ(DataFile(EasyList), Record(0) + Record(1));
        EXPECT_EQ(Entry(one_line).Level(Entry(one_line).Progress())->Id(), "e0");
        // The next round needs a player without passed-level files or settings, as this one had.
        QDir(Paths::Data("collection")).removeRecursively();
        Prefs::Instance().DeleteAll();
    }
}

TEST_F(OneLineTest, InstalledMapsThatNameLevelsBeyondTheContentGiveWayToTheBuiltInOnes) {
    // As an earlier version of the game took them in from the server.
    const QByteArray map = MapFile({{basic, 0}, {easy, 100'000'000}, {hard, 2}});
    PackageBuilder package;
    for (int index = 0; index < 12; ++index) {
        package.Add(Format("PMG/line_{0}", index), map);
        WriteDataFile(Format("one_line_map_data/line_{0}.data", index), map);
    }
    // Both the package and the maps unpacked from it are bad, so neither can be used to mend the
    // other.
    WriteDataFile(OneLineMaps::PackName, package.Build());
    Entry(one_line).SetPrevProgress(3);
    Entry(one_line).SetProgress(2);

    const LogWatch log;
    Restart();
    const QByteArray builtIn = Files::Read(Paths::Share() + "/" + OneLineMaps::PackName).value();
    ASSERT_TRUE(Player().WaitForIo([&] { return DataFile(OneLineMaps::PackName) == builtIn; }));
    // The same fault is in all twelve maps, yet it is reported once.
    EXPECT_EQ(log.Count("names level 100000000 of easy"), 1);
    EXPECT_NE(DataFile("one_line_map_data/line_1.data"), map);
    EXPECT_EQ(Entry(one_line).Progress(), 2);
    // Flags are stored up to the highest level, so a single level of 100,000,000 would ask for a
    // file of about 500 MB at five bytes a record.
    Entry(one_line).SyncProgress();
    // No more than a level list can count, 65,535.
    for (const auto nested : {basic, easy, medium, hard, expert})
        EXPECT_LE(DataFile(Format("collection/{0}_passed.progress", Entry(nested).Name())).size(), 5 * 65535);
}

} // namespace
