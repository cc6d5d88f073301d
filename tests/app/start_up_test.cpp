/*
 * Starts the whole game on a test profile and checks what a launch leaves behind: screens,
 * installed packages, stored settings, recorded events and log lines. Each test makes its Profile
 * before the game, and a second launch on the same Profile stands for a restart that finds the
 * earlier data. State is read back through process-wide singletons such as GameData, so one game
 * is destroyed before the next is built. Wait lets the game run on, while SetDate moves the
 * calendar for longer absences.
 */
#include <gmock/gmock.h>

#include "app/app.h"
#include "engine/io/files.h"
#include "experiments/pelmora_config_controller.h"
#include "playtest/playtest.h"
#include "store/settings_database.h"
#include "support/package_builder.h"
#include "support/profile.h"
#include "support/test_bridges.h"

namespace {

const QStringList Packages{PMDataLoader::PackName, OneLineMaps::PackName};

// A launch by a player who has the tutorial behind them.
struct ReturningPlayer : Playtest {
    ReturningPlayer() {
        GameData::Instance().SetMulticolorTutorShown(true);
        // Outlasts the splash of about two seconds, so a test begins with the start behind it.
        Wait(2.5);
    }
};

// The real host, except that its A/B tests never load.
class HostWithoutAbTests : public NativeHost {
public:
    HostWithoutAbTests() { NativePort::Instance().SetHost(this); }
    ~HostWithoutAbTests() override { NativePort::Instance().SetHost(_real); }

    NativeValue Call(const NativeCall& call) override {
        // Answering 0 here keeps the tests unloaded for good; other calls still reach the real
        // host, so the rest of the start behaves as usual.
        if (call.method == "IsLoaded") return int64_t{0};
        return _real->Call(call);
    }

private:
    // This initializer runs before the constructor body, so it catches the previous host before
    // SetHost(this) replaces it. The destructor needs that pointer to put the host back.
    NativeHost* _real = NativePort::Instance().Host();
};

TEST(StartUp, AFirstLaunchInstallsTheContentBehindATwoSecondSplash) {
    const Profile profile;
    Playtest game;
    game.Wait(0.1);
    EXPECT_EQ(game.Look().screens, QStringList{"Splash Screen"});
    // The waits add up: the splash is still there at 1.9 seconds and gone at 2.2.
    game.Wait(1.8);
    EXPECT_EQ(game.Look().screens, QStringList{"Splash Screen"});
    game.Wait(0.3);
    EXPECT_FALSE(game.Look().screens.contains("Splash Screen"));

    for (const QString& package : Packages) {
        EXPECT_EQ(Files::Read(Paths::Data(package)).value(), Files::Read(Paths::Share(package)));
    }
    EXPECT_TRUE(QFile::exists(Paths::Data("one_line_map_data/line_11.data")));
    EXPECT_TRUE(QFile::exists(Paths::Data("collection/multicolor.progress")));
    EXPECT_EQ(profile.Events("day1session").size(), 1);
    EXPECT_EQ(profile.Events("event_status").size(), 1);
    EXPECT_FALSE(GameData::Instance().AllowDifficulties());
}

TEST(StartUp, TheSplashWaitsForLateAbGroupsOnlyWhileNoneAreStored) {
    const Profile profile;
    // Both rounds share one profile. The first finds no stored groups and holds the splash for 3
    // seconds; it leaves groups behind, so the second needs just the usual 2.
    for (const double expectedSeconds : {3.0, 2.0}) {
        App app({.engine = {.now = DateTime(2026, 12, 26, 12)}});
        // Declared after the app, so it wraps the host that is in place once the app is built, and
        // it is destroyed first, which restores that host while the app still exists.
        const HostWithoutAbTests host;
        Player player;
        std::vector<double> appliedAt;
        AppEvents::Instance().OnAbTestInit.Connect(&player, [&] { appliedAt.push_back(Time::Real()); });
        app.Start();
        player.Wait(0.1);
        player.WaitUntil([] { return !Sight::Take().screens.contains("Splash Screen"); });
        EXPECT_NEAR(Time::Real(), expectedSeconds, 0.15);
        // In the second round the splash ends at 2 seconds but the groups are applied at 3, so the
        // test must run on. The spare time would also reveal a second application, which the
        // single expected element rules out.
        player.Wait(5);
        EXPECT_THAT(appliedAt, testing::ElementsAre(testing::DoubleNear(3, 0.15)));
    }
}

TEST(StartUp, TheFreeHintsAreGrantedOnce) {
    const Profile profile;
    {
        const ReturningPlayer game;
        EXPECT_EQ(GameData::Instance().BonusHints(), 6);
        // One is neither the granted 6 nor a sum with it, so a second grant at the next launch
        // would show. The inner scope ends this game before that launch.
        GameData::Instance().SetBonusHints(1);
    }
    const ReturningPlayer game;
    EXPECT_EQ(GameData::Instance().BonusHints(), 1);
    EXPECT_EQ(profile.Events("day1session").size(), 1);
}

TEST(StartUp, DamagedPackagesAreReplacedAndProgressIsKept) {
    const Profile profile;
    const std::array difficulties{Difficulty::multicolor, Difficulty::one_line};
    {
        const ReturningPlayer game;
        // Set while both packages are whole, so the second launch has to find the progress
        // independently of the files that are cut in half below.
        for (const auto difficulty : difficulties) GameData::Instance().DifficultyInfo(difficulty).SetProgress(12);
    }
    for (const QString& package : Packages) {
        QFile file(Paths::Data(package));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }

    const ReturningPlayer game;
    for (const QString& package : Packages) {
        EXPECT_EQ(Files::Read(Paths::Data(package)).value(), Files::Read(Paths::Share(package)));
    }
    for (const auto difficulty : difficulties) EXPECT_EQ(GameData::Instance().GetProgressForLevel(difficulty), 12);
}

// The built-in remote values answer every number that a start asks for, the rate-us settings with the module's own.
TEST(StartUp, OnTheBuiltInRemoteValuesAStartLogsNoError) {
    const Profile profile;
    // Watches from before the launch, since errors logged during the start would otherwise be
    // missed.
    const ErrorWatch log;
    const ReturningPlayer game;
    EXPECT_EQ(game.Look().Top(), "Main Menu");
    EXPECT_EQ(log.Errors(), QStringList());

    const RateUsConfig asset;
    const std::pair<const char*, int> values[] = {{"rate_us_interval", asset.Interval},
                                                  {"rate_us_prev_level_counted", asset.PrevLevelCounted},
                                                  {"rate_us_actual_level_error", asset.ActualLevelError},
                                                  {"rate_us_prev_level_error", asset.PrevLevelError},
                                                  {"rate_us_days_after_rate", asset.DaysAfterRate},
                                                  {"rate_us_days_after_crash", asset.DaysAfterCrash},
                                                  {"rate_us_days_after_anr", asset.DaysAfterAnr}};
    // The fallback of -1 makes an absent key fail here instead of passing for a default.
    for (const auto& [key, value] : values) EXPECT_EQ(PelmoraConfigController::GetConfigValue(key, -1), value) << key;
    const QString impressions = PelmoraConfigController::GetConfigValue("rate_us_impression", QString());
    EXPECT_EQ(RateUsController::GetArrayFromString(impressions, {}), asset.Impressions);
}

// An installed package may bring the current event's own texts, which its banner and popups show from the first.
TEST(StartUp, TheCurrentEventsTextsFromThePackageAreThereForTheStartScreen) {
    const Profile profile;
    const QByteArray shipped = Files::Read(Paths::Share(PMDataLoader::PackName)).value();
    ASSERT_TRUE(
        Files::WriteAtomically(Paths::Data(PMDataLoader::PackName),
                               WithResource(shipped, "PMG/5/winter", "key,en\nliveops_title_winter,Frost Fair\n")));
    {
        // The recorded version must not look older than the shipped one, or the start would put
        // the shipped package back over the edited copy. The scope closes this database before the
        // game starts.
        SettingsDatabase settings(Paths::Data("settings.db"));
        settings.Load();
        const SettingsDatabase::Change version{ServerAssetController::GetAssetVersionKey(PMDataLoader::PackName),
                                               "9.9"};
        ASSERT_TRUE(settings.Write({&version, 1}));
    }
    ReturningPlayer game;
    const auto title = [&] {
        const Sight sight = game.Look();
        // The item may belong to the local Sight, so the lambda hands back the text by value and
        // not the pointer.
        const SeenItem* seen = sight.Find("liveops_title_winter");
        return seen ? seen->text : "none";
    };
    EXPECT_EQ(game.Look().Top(), "Main Menu");
    EXPECT_EQ(title(), QString("Frost Fair")) << "on the banner";

    // A day passes while the game is out of focus; on return the reminder popup must find the same
    // text as the banner.
    game.Focus(false);
    game.SetDate(Time::Now().AddDays(1));
    game.Focus(true);
    game.Await("Custom Popup");
    EXPECT_EQ(title(), QString("Frost Fair")) << "on the reminder";
}

TEST(StartUp, ContentThatCannotBeOpenedIsNamedInTheWindowAndTheLog) {
    for (const QString& package : Packages) {
        const Profile profile;
        // A folder at the package's own path, and not empty, keeps a file from being written or
        // opened there.
        QDir().mkpath(Paths::Data(package + "/in the way"));
        const LogWatch log;
        Playtest game;
        game.Wait(1);
        EXPECT_TRUE(game.Look().Shows(package + " could not be opened"));
        EXPECT_EQ(log.Count(package + " could not be opened"), 1);
    }
}

TEST(StartUp, TimeInTheAppAddsUpOverSessionsAndIsReportedEachHalfHour) {
    const Profile profile;
    ReturningPlayer game;
    // Stores a total while the game is out of focus, then plays 5.6 seconds, of which 5 whole
    // seconds are added. The 10 seconds before focus returns must not count. The returned event
    // counts run on from one call to the next, as the profile is shared.
    const auto playFrom = [&](int storedSeconds) {
        game.Focus(false);
        Marketing::Instance().SetSpentTimeStamp(storedSeconds);
        game.Wait(10);
        game.Focus(true);
        game.Wait(5.6);
        game.Focus(false);
        EXPECT_EQ(Marketing::Instance().SpentTimeStamp(), storedSeconds + 5);
        return std::pair<int, int>(profile.Events("Spent30mins").size(), profile.Events("Spent60mins").size());
    };
    // 1794 + 5 = 1799 stays below the half hour, and 1795 + 5 reaches 1800 and reports. From 1800
    // to 1805 no new mark is crossed. 3598 + 5 = 3603 passes 3600, which is both a second half
    // hour and the first full hour.
    EXPECT_EQ(playFrom(1794), std::pair(0, 0));
    EXPECT_EQ(playFrom(1795), std::pair(1, 0));
    EXPECT_EQ(playFrom(1800), std::pair(1, 0));
    EXPECT_EQ(playFrom(3598), std::pair(2, 1));
}

} // namespace
