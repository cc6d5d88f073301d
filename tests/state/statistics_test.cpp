/*
 * Checks the three records kept of play: attempts and solve time per level in a text file, levels
 * passed per day, and completions by difficulty, the last two as JSON in the preferences.
 * StatisticForLevel both changes and reads an entry, and its changes reach the file later: after a
 * short delay, at SaveStatistics or when the app closes. The tests therefore wait, save or restart
 * before they look at stored data. Restart also sets the clock, which is how days pass here.
 */
#include <limits>

#include <QScopeGuard>

#include "state/state_fixture.h"

namespace {

using StatisticsTest = StateTest;

constexpr auto File = "level_statistics.txt";

TEST_F(StatisticsTest, TheFirstSolveTimeIsKeptAndWrittenSoonWithADecimalPoint) {
    // German writes 12.5 as "12,5", and in the file a comma already parts the attempts from the
    // time.
    QLocale::setDefault(QLocale(QLocale::German));
    // The default locale belongs to the whole process, so it is put back however the test ends.
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    Game().StatisticForLevel("e1", 2, 12.5F);
    // Attempts add up, 2 - 1 = 1, while the time stays at the first one, 12.5. The empty key on
    // the next line leaves no entry.
    Game().StatisticForLevel("e1", -1, 20);
    Game().StatisticForLevel("", 1);
    EXPECT_EQ(DataFile(File), "missing");
    Player().Wait(0.6);
    EXPECT_EQ(DataFile(File), "e1 : 1,12.5 : ls");
}

TEST_F(StatisticsTest, AnyKeySurvivesAQuitBeforeTheDelayedSave) {
    // The keys contain the file's own separators, its escape sign and a line break, each of which
    // would split or merge entries if written as it is.
    const QStringList keys{"a ; b", "a : b", "back\\", "\\;", "\\\\:", "line\n"};
    for (const QString& key : keys) Game().StatisticForLevel(key, 3);
    Restart();
    for (const QString& key : keys) EXPECT_EQ(Game().StatisticForLevel(key).Attempts, 3) << key.toStdString();
}

TEST_F(StatisticsTest, AMalformedEntryCostsNoOtherAndTheFileIsKeptAside) {
    // In turn: an entry with a field too few, a bare count from the older form, a value of another
    // type, an unknown type, and a sound entry.
    const QByteArray damaged =
        "torn : 5 ; old : 4 : System.Int32 ; flag : True : System.Boolean ; odd : 1 : what ; z : 2,7 : ls\r\n";
    WriteDataFile(File, damaged);
    EXPECT_EQ(Game().StatisticForLevel("z"), (LevelStatistic{2, 7}));
    EXPECT_EQ(Game().StatisticForLevel("flag"), LevelStatistic());
    EXPECT_EQ(Game().StatisticForLevel("old", 1).Attempts, 5);
    Game().SaveStatistics();
    // Entries come out sorted by key. The torn one is gone, the flag is kept though it is no
    // statistic, the unknown type becomes an empty string, and the old count of 4 plus 1 is
    // written in the current form.
    EXPECT_EQ(DataFile(File), "flag : True : System.Boolean ; odd :  : System.String ; old : 5,0 : ls ; z : 2,7 : ls");
    EXPECT_EQ(DataFile(QString(File) + ".damaged"), damaged);
}

TEST_F(StatisticsTest, AFailedSaveIsTriedAgain) {
    // A folder in the file's place makes the save fail. The second save has no new change to
    // write, so it succeeds only if the first left its data pending.
    QDir().mkpath(Paths::Data(File));
    Game().StatisticForLevel("e1", 1);
    Game().SaveStatistics();
    QDir().rmdir(Paths::Data(File));
    Game().SaveStatistics();
    EXPECT_EQ(DataFile(File), "e1 : 1,0 : ls");
}

TEST_F(StatisticsTest, AFailedReadLeavesTheFileAloneAndTheNextAccessReadsItUnderThisRunsChanges) {
    const QByteArray stored = "e1 : 4,30 : ls ; e2 : 2,0 : ls ; e3 : 5 : System.Int32";
    WriteDataFile(File, stored);
    const auto whileReadsFail = [](const std::function<void()>& access) {
        // Lets the next file operation fail; the call with 0 ends this and gives the number of
        // operations made, so a write after the failed read would show as a second one.
        Files::FailOperation(1);
        access();
        EXPECT_EQ(Files::FailOperation(0), 1) << "one read, which failed";
    };
    // With the file unread, the answer covers this run alone: 1 attempt, not the 3 that include
    // the stored 2.
    whileReadsFail([] { EXPECT_EQ(Game().StatisticForLevel("e2", 1, 12), (LevelStatistic{1, 12})); });
    whileReadsFail([] { Game().StatisticForLevel("e3", 1); });
    whileReadsFail([] { Game().StatisticForLevel("e1", 1, 9); });
    whileReadsFail([] { Game().SaveStatistics(); });
    EXPECT_EQ(DataFile(File), stored);

    // Now the read succeeds and the two are merged. Attempts add up, 4 + 1 = 5, and the stored
    // time of 30 wins over the later 9. For e2 the stored time is 0, which means none, so this
    // run's 12 is taken.
    EXPECT_EQ(Game().StatisticForLevel("e1"), (LevelStatistic{5, 30}));
    EXPECT_EQ(Game().StatisticForLevel("e2"), (LevelStatistic{3, 12}));
    Player().Wait(0.6);
    EXPECT_EQ(DataFile(File), "e1 : 5,30 : ls ; e2 : 3,12 : ls ; e3 : 6,0 : ls");
}

TEST_F(StatisticsTest, DailyCountsAverageTheRecordedDaysAndKeepSeven) {
    const DateTime firstDay = Time::Now();
    const auto passOnDay = [&](int day, int levels) {
        // A start records its day even if no level is passed, which the loop over days 4 to 8
        // relies on.
        Restart(firstDay.AddDays(day));
        while (levels-- > 0) Game().StatsManager.OnLevelPassed();
    };
    passOnDay(0, 2);
    passOnDay(2, 3);
    passOnDay(3, 9);
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(), 9);
    // Today's 9 is left out, and so is day 1, which has no record: (2 + 3) / 2 = 2.5.
    EXPECT_EQ(Game().StatsManager.GetAverageForLastDays(3), 2) << "2.5 goes to the even number";
    // Four days back from day 3 lies before the first record, and the largest int stands for
    // having no average.
    EXPECT_EQ(Game().StatsManager.GetAverageForLastDays(4), std::numeric_limits<int>::max());

    for (int day = 4; day <= 8; ++day) passOnDay(day, 0);
    // Days 0 and 2 to 8 make eight records, one too many, so the earliest goes. -1 means no
    // record, unlike the 0 of a day without a passed level.
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(firstDay), -1);
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(firstDay.AddDays(2)), 3);
    EXPECT_TRUE(Prefs::Instance().GetString("SESSION_STATS_KEY").startsWith(R"({"2026-12-28T00:00:00+00:00":3,)"));
}

TEST_F(StatisticsTest, TodayIsKeptWhenTheClockIsSetBackBeforeTheRecordedDays) {
    const DateTime firstDay = Time::Now();
    // Fills the history with seven later days, so that today, once the clock goes back, is the
    // earliest and would be the first to be dropped.
    for (int day = 1; day <= 7; ++day) Restart(firstDay.AddDays(day));
    Restart(firstDay);
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(), 0);
    Game().StatsManager.OnLevelPassed();
    Restart(firstDay);
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(), 1);
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(firstDay.AddDays(7)), 0);

    // Once the clock is right again, the earliest days make room for today.
    Restart(firstDay.AddDays(8));
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(), 0);
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(firstDay), -1);
    EXPECT_EQ(Game().StatsManager.CountPassedLevels(firstDay.AddDays(1)), -1);
    // Days 2 to 8 are the seven that remain.
    EXPECT_EQ(Game().StatsManager.GetMinDate(), firstDay.AddDays(2).Date());
}

TEST_F(StatisticsTest, CompletionsAreCountedByDifficultyForAWeek) {
    const DateTime now = Time::Now();
    Game().CompletionProgress.AddRecord({now.AddDays(-8), Difficulty::multicolor});
    Game().CompletionProgress.AddRecord({now.AddDays(-3), Difficulty::expert});
    for (int i = 0; i < 2; ++i) Game().CompletionProgress.AddRecord({now, Difficulty::medium});
    Restart();
    // The vector is indexed by difficulty and ends at the highest one completed in the span:
    // medium is at 1, expert at 5. The multicolor record is missing although 30 days would cover
    // it, as records older than a week are dropped.
    EXPECT_EQ(Game().CompletionProgress.GetDifficultyStats(TimeSpan::FromDays(30)), (std::vector{0, 2, 0, 0, 0, 1}));
    EXPECT_EQ(Game().CompletionProgress.GetDifficultyStats(TimeSpan::FromDays(1)), (std::vector{0, 2}));
}

TEST_F(StatisticsTest, UnreadableHistoriesStartAgain) {
    // Broken JSON, JSON of the wrong kind, and a list whose items are a negative difficulty, which
    // cannot index the counts, and a bare number.
    for (const auto text : {"{broken", "7", R"([{"CompleteTime":"2026-12-26T10:00:00","Difficulty":-4},3])"}) {
        Prefs::Instance().SetString("COMPLETION_PROGRESS", text);
        Prefs::Instance().SetString("SESSION_STATS_KEY", text);
        Restart();
        EXPECT_TRUE(Game().CompletionProgress.GetDifficultyStats(TimeSpan::FromDays(7)).empty()) << text;
        // 0 and not -1: the new history has already recorded today.
        EXPECT_EQ(Game().StatsManager.CountPassedLevels(), 0) << text;
    }
}

} // namespace
