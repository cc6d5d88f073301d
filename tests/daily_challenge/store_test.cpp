/*
 * Tests the daily data without a calendar on screen: the stored text, the rules for replacing
 * progress, the range of months, the grid, the analytics and the layout tiers. The fixture joins a
 * test engine, a settings store and a session, and MakeData builds a DCData on top of them.
 * Progress records are shared pointers, so a test can hold one and change it after handing it to
 * the store. Several tests rely on this, and on objects that follow later changes to the store,
 * the clock or the configuration.
 */
#include "daily_challenge/model/daily_analytics.h"
#include "daily_challenge/model/pelmora_level_info.h"
#include "daily_challenge/model/pelmora_level_progress.h"
#include "engine/frame/clock.h"
#include "engine/io/paths.h"
#include "store/prefs.h"
#include "support/log_watch.h"
#include "support/test_engine.h"

using namespace Corvane::DailyChallenge;

namespace {

// A value of 1 makes a solved day and smaller values an unfinished one.
LevelProgressPtr Progress(float value) {
    return std::make_shared<PelmoraLevelProgress>(value);
}

// GoogleTest builds a new fixture for each test, so no progress passes from one to the next.
struct DailyStore : testing::Test {
    StoreData& Store() { return session.DailyProgress(); }
    // Marks count days in a row, beginning with first itself.
    void Solve(DateTime first, int count) {
        for (int day = 0; day < count; ++day) Store().SetLevelProgress(first.AddDays(day), Progress(1));
    }
    DCData MakeData() {
        // Gives each day difficulty 1 and no benchmark. The save callback only counts and holds a
        // pointer to the fixture, so the DCData must not outlive it.
        const auto provide = [](DateTime day) { return std::make_shared<PelmoraLevelInfo>(day, 1, std::nullopt); };
        return {Store(), config, provide, [this] { ++saves; }, "en"};
    }

    // Members are built in this order and destroyed in reverse. The engine has to come before the
    // settings file and the session, and config copies from a session that must already exist.
    TestEngine engine;
    Prefs prefs{Paths::Data("settings.db")};
    DCSession session;
    DailyConfig config = session.Config();
    int saves = 0;
};

TEST_F(DailyStore, WritesBackWhatItReadToTheLetter) {
    // A local time with seven decimal places tests that neither the offset nor the fraction is
    // lost on the way through the store.
    const QString installed = DateTime(2021, 3, 5, 14, 2, 11, DateTimeKind::Local).AddSeconds(0.5213307).ToIso();
    // Packs the awkward cases into one text: a null benchmark, a null record, a weight with nine
    // digits, escaped quotes with an accented letter, and a solved day whose progress is back at
    // 0.001.
    const QString text =
        R"({"_installDate":")" + installed +
        R"(","_assignedLevels":{"2021-03-05T00:00:00":{"Date":"2021-03-05T00:00:00","Difficulty":1,"UsedBenchmark":)"
        R"({"_difficultyProbabilities":[0.2,1.0,0.333333343],"_name":"dc_easy","Name":"dc_easy"}},)"
        R"("2021-03-06T00:00:00":{"Date":"2021-03-06T00:00:00","Difficulty":2,"UsedBenchmark":null}},)"
        R"("_openedLevels":{"2021-03-05T00:00:00":{"_progress":0.001,"_complete":1,"IsComplete":true,"IsStarted":true,)"
        R"("ProgressData":"{\"id\":\"é\"}"},"2021-03-06T00:00:00":null},"_completedMonths":["2021-02-01T00:00:00"],)"
        R"("isTutorialShown":true,"installDate":")" +
        installed + R"("})";
    // Has to be set before the first call of Store(), which is when the session reads it.
    prefs.SetString("DAILY_PROGRESS", text);

    EXPECT_EQ(Store().ToText(), text);
    EXPECT_EQ(std::static_pointer_cast<PelmoraLevelInfo>(Store().GetAssignedLevel({2021, 3, 5}))->ToString(),
              "Pic_2021_3_5_1");
    // Completion is read from its own member and not from the progress, so 5 March counts at 0.001
    // while the null record of the 6th does not.
    EXPECT_THAT(Store().GetCompletedLevels(), testing::ElementsAre(DateTime(2021, 3, 5)));
}

TEST_F(DailyStore, ARecordChangedBetweenSavesIsWrittenAnew) {
    const DateTime day(2026, 12, 1);
    auto held = std::make_shared<PelmoraLevelProgress>();
    Store().SetLevelProgress(day, held);
    for (const char* board : {"first", "second"}) {
        // Changes the record without telling the store. Text kept from an earlier save must not be
        // used again for it.
        held->SaveLevelProgress(board, 0.5);
        EXPECT_TRUE(Store().ToText().contains(board));
    }
    // The store now holds the record without an outside owner, and the last change must still be
    // in the text.
    held.reset();
    EXPECT_TRUE(Store().ToText().contains("second"));
    // A record fetched from the store is the live one, so changing it needs no call to
    // SetLevelProgress either.
    Store().GetLevelProgress(day)->ResetCurrentProgress(true);
    EXPECT_FALSE(Store().ToText().contains("second"));
}

// Each save hands the settings store only what changed, and the text there, and on the disk, is the whole text.
TEST_F(DailyStore, EverySaveLeavesTheWholeTextStored) {
    const DateTime first(2026, 10, 1);
    const auto held = std::make_shared<PelmoraLevelProgress>(0.25f);
    const auto assign = [this](DateTime day) {
        Store().AssignLevel(day, std::make_shared<PelmoraLevelInfo>(day, 2, std::nullopt));
    };
    // The order matters, as each change acts on what the earlier ones left behind. Together they
    // append, insert in the middle, insert in front, lengthen, shorten and remove, which are the
    // ways an edit can shift the text after it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"days at the end", [&] { Solve(first, 40); }},
        {"a held day", [&] { Store().SetLevelProgress(first.AddDays(50), held); }},
        {"its board", [&] { held->SaveLevelProgress("board", 0.5f); }},
        {"a longer board", [&] { held->SaveLevelProgress("a longer board", 0.6666667f); }},
        {"a shorter one", [&] { held->SaveLevelProgress("ü", 0.7f); }},
        {"a day between", [&] { Store().SetLevelProgress(first.AddDays(45), Progress(0.5f)); }},
        {"days before all", [&] { Solve(first.AddDays(-3), 2); }},
        {"a record replaced, another one gone",
         [&] {
             // One record is replaced by a new object and another by null. The null stays in the
             // text as a value, and its day does not vanish.
             Store().SetLevelProgress(first.AddDays(10), Progress(0.125f));
             Store().SetLevelProgress(first.AddDays(20), nullptr);
         }},
        {"a found record changed", [&] { Store().GetLevelProgress(first)->ResetCurrentProgress(true); }},
        {"levels assigned",
         [&] {
             // Days are assigned out of order, so they have to be sorted into place among those
             // already written.
             for (const int day : {5, 1, 9, 60}) assign(first.AddDays(day));
         }},
        {"a month and the tutorial",
         [&] {
             Store().OpenMonth(first);
             Store().SwitchTutorial(false);
         }},
        {"nothing", [] {}},
        {"the stored text gone", [&] { prefs.DeleteKey("DAILY_PROGRESS"); }},
        {"the held day once more", [&] { held->SaveLevelProgress("board", 0.8f); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        const std::optional<TextEdits> edits = Store().Write();
        ASSERT_TRUE(edits);
        // Edits can only be applied to a text that is there. The step that deletes the key is the
        // one case allowed to fail, and the whole text is then stored instead.
        if (!prefs.EditString("DAILY_PROGRESS", *edits)) {
            EXPECT_STREQ(name, "the stored text gone");
            prefs.SetString("DAILY_PROGRESS", Store().ToText());
        }
        EXPECT_EQ(prefs.GetString("DAILY_PROGRESS"), Store().ToText());
        ASSERT_TRUE(prefs.Save());
        // Opens the file a second time through its own object, so the comparison is with what is
        // on the disk and not with what Prefs keeps in memory.
        EXPECT_EQ(SettingsDatabase(Paths::Data("settings.db")).Load().at("DAILY_PROGRESS"),
                  SettingValue{Store().ToText()});
    }
    // Three days before 1 October is 28 September, the first of the days put in front of all
    // others.
    EXPECT_TRUE(Store().ToText().contains(R"("2026-09-28T00:00:00":{"_progress":1.0)"));
    // Day 20 counted from 1 October is the 21st, whose record was set to null.
    EXPECT_TRUE(Store().ToText().contains(R"("2026-10-21T00:00:00":null)"));
}

TEST_F(DailyStore, MissingMembersKeepTheirDefaultsAndUnknownOnesGo) {
    // Only the completed months are given. The tutorial flag and the install date must fall back
    // to their defaults, and the unknown member is dropped on writing.
    prefs.SetString("DAILY_PROGRESS", R"({"extra":1,"_completedMonths":["2026-11-01T00:00:00"]})");
    EXPECT_TRUE(Store().IsTutorialNeeded());
    EXPECT_TRUE(Store().CheckMonthOpenning({2026, 11, 1}));
    EXPECT_EQ(Store().InstallDate(), Time::Now());
    EXPECT_FALSE(Store().ToText().contains("extra"));
}

TEST(DailyStoreDamage, AnUnreadableTextIsKeptAsideAndAFreshStoreStarts) {
    // The texts are one cut short, one with the wrong outer type, one with a key that is no date,
    // one with a number for a level and one with a number for a month.
    for (const char* text : {R"({"_installDate":"2026-1)", "[]", R"({"_openedLevels":{"soon":null}})",
                             R"({"_assignedLevels":{"2026-12-01T00:00:00":7}})", R"({"_completedMonths":[3]})"}) {
        SCOPED_TRACE(text);
        const TestEngine engine;
        const LogWatch log;
        Prefs prefs(Paths::Data("settings.db"));
        prefs.SetString("DAILY_PROGRESS", text);
        // Created only after the bad text is in place, so that this session is the one to meet it.
        DCSession session;

        EXPECT_TRUE(session.DailyProgress().GetCompletedLevels().empty());
        // The unreadable text moves to a key of its own before the fresh store takes its place, so
        // nothing the player had is overwritten.
        EXPECT_EQ(prefs.GetString("DAILY_PROGRESS_damaged"), text);
        EXPECT_EQ(prefs.GetString("DAILY_PROGRESS"), StoreData().ToText());
    }
}

TEST(DailyProgress, ASavedDayIsStartedAndASolvedOneStaysComplete) {
    PelmoraLevelProgress day;
    // A negative progress leaves the day unstarted, while 0 is raised to 0.001 so that an opened
    // board counts as started.
    day.SaveLevelProgress("board", -1);
    EXPECT_FALSE(day.IsStarted());
    day.SaveLevelProgress("board", 0);
    EXPECT_EQ(day.GetProgress(), 0.001F);

    day.SaveLevelProgress({}, 1);
    // With false only the current attempt is cleared and the day remains solved; with true,
    // further down, the completion goes as well.
    day.ResetCurrentProgress(false);
    EXPECT_TRUE(day.IsComplete() && !day.IsStarted());
    // A lower progress in a replay is recorded as it is, without touching the completion.
    day.SaveLevelProgress("board", 0.5);
    EXPECT_TRUE(day.IsComplete());
    EXPECT_EQ(day.ToString(), "50%");
    day.ResetCurrentProgress(true);
    EXPECT_TRUE(!day.IsComplete() && day.ProgressData().isEmpty());
}

TEST_F(DailyStore, OnlyDaysOnOfferArePlayedAndOnlyFurtherProgressReplacesARecord) {
    DCData data = MakeData();
    std::vector<DateTime> played;
    data.OnPlayRequested.Connect(&engine.window, [&](DateTime day, auto, auto) { played.push_back(day); });
    // The install date defaults to today, so the range opens with November. 31 October lies before
    // it and the 27th after today, so only 1 November is played and saved.
    for (const DateTime day : {DateTime(2026, 10, 31), DateTime(2026, 11, 1), DateTime(2026, 12, 27)})
        data.ApplyDate(day);
    EXPECT_THAT(played, testing::ElementsAre(DateTime(2026, 11, 1)));
    EXPECT_EQ(saves, 1);

    const DateTime day(2026, 12, 3);
    const LevelProgressPtr recorded = Progress(0.6F);
    // Offers the record itself, a lower value and an equal one. The check compares pointers, so
    // even an equal value in a new object must not replace the old record.
    for (const auto& offered : {recorded, Progress(0.4F), Progress(0.6F)}) data.SetLevelProgress(day, offered, false);
    EXPECT_EQ(Store().GetLevelProgress(day), recorded);
    data.SetLevelProgress(day, Progress(0.7F), false);
    EXPECT_EQ(Store().GetLevelProgress(day)->GetProgress(), 0.7F);
}

TEST_F(DailyStore, TheMonthsOnOfferRunFromBeforeTheInstallToThePresent) {
    const DCData data = MakeData();
    EXPECT_EQ(data.TotalMonths(), 2);
    // Time moves on but the install stays in December, so the range still begins in November and
    // now has five months, up to March.
    engine.player.SetDate({2027, 3, 1});
    EXPECT_EQ(data.EarliestMonthDate(), DateTime(2026, 11, 1));
    EXPECT_EQ(data.TotalMonths(), 5);
    // The same DCData sees this change. An earliest date in the future is held back to the present
    // month, which leaves a range of one.
    config.staticEarliestDate = DateTime(2030, 1, 1);
    EXPECT_EQ(data.EarliestMonthDate(), DateTime(2027, 3, 1));
    EXPECT_EQ(data.TotalMonths(), 1);
}

TEST_F(DailyStore, TheGridCoversWholeWeeks) {
    struct Case {
        DateTime month;
        int firstWeekday;
        DateTime firstCell;
        size_t cells;
    };
    // Weekdays count from 0 for Sunday. February 2026 begins on a Sunday and fills exactly four
    // weeks; with Monday first, six days come before it and the 34 are rounded up to 35. August
    // begins on a Saturday, so with Sunday first its 6 + 31 = 37 days need 42 cells.
    for (const Case& c : {Case{{2026, 2, 1}, 0, {2026, 2, 1}, 28}, Case{{2026, 2, 1}, 1, {2026, 1, 26}, 35},
                          Case{{2026, 8, 1}, 0, {2026, 7, 26}, 42}, Case{{2026, 8, 1}, 6, {2026, 8, 1}, 35}}) {
        const std::vector<DateTime> days = MonthData(Store(), c.month).GridDays(c.firstWeekday);
        EXPECT_EQ(days.front(), c.firstCell);
        EXPECT_EQ(days.size(), c.cells);
    }
}

TEST_F(DailyStore, TheDefaultDayIsTheLatestUnsolved) {
    // Created once and asked again after each round of solving, so it has to look at the store
    // anew every time.
    const MonthData december(Store(), {2026, 12, 1});
    EXPECT_EQ(december.DefaultDay(), DateTime(2026, 12, 26));
    Solve({2026, 12, 20}, 7);
    EXPECT_EQ(december.DefaultDay(), DateTime(2026, 12, 19));
    // Together with the week above, all days up to the 26th are now solved. With none left open,
    // the choice falls back to today.
    Solve({2026, 12, 1}, 19);
    EXPECT_EQ(december.DefaultDay(), DateTime(2026, 12, 26));
    // January has no playable day yet, so there is no default at all.
    EXPECT_EQ(MonthData(Store(), {2027, 1, 1}).DefaultDay(), std::nullopt);
}

TEST_F(DailyStore, AnalyticsDescribesADayInTheDevicesNumbers) {
    engine.player.SetDate({2027, 3, 10, 18});
    Solve({2027, 3, 1}, 6);
    const DCData data = MakeData();
    // A German locale writes decimals with a comma, which the expected lines show.
    DailyAnalytics analytics(data, QLocale("de"));
    QStringList sent;
    analytics.OnCustomEventSent.Connect(&engine.window, [&](QString line, const EventParameters& parameters) {
        // Joins the parameters in the order sent, so the comparison covers their order too.
        for (const auto& [name, value] : parameters) line += " " + name + "=" + value;
        sent.append(line);
    });

    // The progress is measured against the whole month here: 6 solved of 31 gives 0,19, and 10
    // open days of 31 give 0,32.
    analytics.DCCalendarPlay({2027, 3, 10}, {2027, 3, 1});
    // Here the progress is measured against the open days instead, so 6 of 10 gives 0,6. The 2nd
    // lies eight days before the 10th.
    analytics.DCPlayMenuTap("restart", {2027, 3, 2});
    // All of February is over, so its available share is 1, and ten days separate the 28th from 10
    // March.
    analytics.DCGameStart({2027, 2, 28});
    // The month difference is positive here, unlike the -1 that the start of a game reports for
    // the same month.
    analytics.DCCalendarCupGot({2027, 2, 28});

    EXPECT_THAT(
        sent,
        testing::ElementsAre(
            "dc_calendar_play day=current dayDif=0 month=current monthDif=0 state=new progress=0,19 available=0,32",
            "dc_calendar_playMenuTap monthDif=0 month=current dayDif=-8 day=past state=completed progress=0,6 "
            "available=0,32 userLvl= button=restart",
            "dc_game_start monthDif=-1 month=past dayDif=-10 day=past state=new progress=0 available=1 userLvl=",
            "dc_calendar_cupGot cnt=0 monthDif=1 year=2027 month=02 userLvl="));
}

TEST_F(DailyStore, EveryScreenFindsItsTier) {
    // At 1600 by 2560 the tablet flag alone decides between androidLongTab and iphone, whereas
    // 1536 by 2048 is recognised by its shape without the flag.
    const std::tuple<QSizeF, bool, QString> screens[] = {{{1080, 2340}, false, "tallPhone"},
                                                         {{1080, 1920}, false, "iphone"},
                                                         {{1536, 2048}, false, "ipadSafeArea"},
                                                         {{2048, 1536}, true, "ipadSafeAreaLandscape"},
                                                         {{1600, 2560}, true, "androidLongTab"},
                                                         {{1600, 2560}, false, "iphone"},
                                                         {{2560, 1600}, true, "androidLongTabLandscape"},
                                                         {{1920, 1080}, false, "iphone"}};
    for (const auto& [size, tablet, id] : screens)
        EXPECT_EQ(DetectTier(config.tiers, ScreenShape::Of(size, tablet)).id, id);
}

TEST(DailyTiers, OnlyShortOnesHideTheWeekdays) {
    // For tallPhone the limit lies between the ratios 2 and about 2.08. The ratio alone does not
    // decide, since androidLongTab shows the names at 1.6.
    const std::tuple<QString, QSizeF, bool> cases[] = {
        {"iphone", {1080, 1920}, false},        {"tallPhone", {1080, 2160}, false},
        {"tallPhone", {1080, 2250}, true},      {"tallPhone", {1080, 2340}, true},
        {"androidLongTab", {1600, 2560}, true}, {"androidLongTabLandscape", {2560, 1600}, false}};
    for (const auto& [id, size, shown] : cases) EXPECT_EQ(CanvasTier{.id = id}.ShowsWeekdays(size), shown);
}

TEST_F(DailyStore, TheConfiguredRemindersAreFoundByTheirId) {
    // Stops the test if the reminder is missing, because the next line dereferences it.
    ASSERT_TRUE(config.notificationScheduler.GetNotification("new_day"));
    // 86400 seconds are one day.
    EXPECT_THAT(config.notificationScheduler.GetNotification("new_day")->timeSecs, testing::ElementsAre(86400));
    EXPECT_FALSE(config.notificationScheduler.GetNotification("other"));
}

} // namespace
