/*
 * Checks the player's saved state: switches, coins, hints, hearts, test groups and the ticker. The
 * tests change a value through Game() or straight in the settings and read it back, with a
 * Restart() between where the value has to survive one or where a new group has to be picked up.
 * Coin changes are also followed through their signal and the event reported for them.
 */
#include "state/state_fixture.h"

namespace {

using enum Difficulty;
using PlayerTest = StateTest;

TEST_F(PlayerTest, SwitchesKeepTheirKeysAndDefaults) {
    using S = PlayerSettings;
    // The names of a getter and its setter do not match in some rows, but both act on the same
    // stored switch, which the loop proves by flipping it.
    const struct {
        bool (S::*get)() const;
        void (S::*set)(bool);
        bool initially;
        QString key;
    } switches[] = {
        {&S::IsSoundEnabled, &S::SetIsSoundEnabled, true, "disablesound"},
        {&S::IsZoomActive, &S::SetIsZoomActive, true, "zoom_enabled"},
        {&S::AllowDifficulties, &S::SetAllowDifficulties, true, "allow_difficulties"},
        {&S::IsHeartlessMode, &S::SetIsHeartlessMode, false, "classicmode"},
        {&S::TutorialPassed, &S::SetMulticolorTutorShown, false, "cm_multicolor_tutor"},
        {&S::StarterPackOnWinScreenShown, &S::SetUniversalSeasonTutorShown, false, "cm_univers_season_tutor"},
    };
    for (const auto& [get, set, initially, key] : switches) {
        EXPECT_EQ((Game().*get)(), initially) << key.toStdString();
        (Game().*set)(!initially);
        EXPECT_EQ((Game().*get)(), !initially) << key.toStdString();
        // The number is 1 after the flip whichever way it went: sound turned off stores 1, and
        // heartless mode turned on stores 1 too. It marks a departure from the default, so a key
        // such as zoom_enabled holds 1 when zoom is off.
        EXPECT_EQ(Prefs::Instance().GetInt("__td_param_" + key), 1) << key.toStdString();
    }
    EXPECT_EQ(Game().NewAwards(), -1);
}

TEST_F(PlayerTest, ResettingTheSettingsMakesANewPlayer) {
    // The offset is kept in whole seconds, so the half second is dropped and -90 comes back.
    Game().SetDebugTimeOffset(TimeSpan::FromSeconds(-90.5));
    // Having started an expert game is enough for HasLevels20Passed; further down, expert progress
    // alone does the same.
    Game().SetStartedGame("a game", expert);
    Restart();
    EXPECT_EQ(Game().DebugTimeOffset(), TimeSpan::FromSeconds(-90));
    EXPECT_TRUE(Game().HasLevels20Passed());

    GameData::DbgResetSettings();
    Restart();
    EXPECT_EQ(Game().DebugTimeOffset(), TimeSpan());
    EXPECT_FALSE(Game().HasLevels20Passed());
    Entry(expert).SetProgress(1);
    EXPECT_TRUE(Game().HasLevels20Passed());
}

TEST(GameData, ReadsNumbersAsTheDeviceWritesThem) {
    const QLocale usual;
    QLocale::setDefault(QLocale::German);
    // German writes a decimal comma. Text that is no number gives the second argument instead.
    EXPECT_EQ(GameData::ParseFloat("1,5", -1), 1.5);
    EXPECT_EQ(GameData::ParseFloat("fast", -1), -1);
    // The default locale holds for the whole process, so it is put back for the tests that follow.
    QLocale::setDefault(usual);
    EXPECT_EQ(GameData::UppercaseFirst("één kat") + GameData::UppercaseFirst(""), "Één kat");
}

TEST_F(PlayerTest, CoinsNeverGoBelowZeroAndOnlyChangesAreAnnounced) {
    QObject listener;
    int changes = 0;
    Game().OnCoinsChanged.Connect(&listener, [&] { ++changes; });
    QStringList reported;
    // Takes the place of the event's builder, to catch the action and the amount of each report.
    Marketing::Instance().SetEventBuilder("g_coins_balance", [&](EventParameters&, const EventContext& context) {
        reported << Format("{0} {1}", context.coins->action, *context.number);
    });

    // Adding 30 is the first change. Setting the same 30, adding -5 and spending 0 announce and
    // report nothing. Spending 50 stops at 0 and is the second change, reported with the 50 asked
    // for and not the 30 that were there.
    Game().AddCoins(30, {});
    Game().SetCoinsAmount(30);
    Game().AddCoins(-5, {});
    Game().SubstractCoins(0, {});
    Game().SubstractCoins(50, {});
    EXPECT_EQ(Game().CoinsAmount(), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(reported, QStringList({"get 30", "spent -50"}));
}

TEST_F(PlayerTest, TheStartCoinsReplaceTheBalanceOnce) {
    Game().StartCoinsSource = [] { return 200; };
    Game().SetCoinsAmount(40);
    Game().OnAbTestInited();
    EXPECT_EQ(Game().CoinsAmount(), 200);
    // The start coins have been given by now, so the second call must leave this 10 alone.
    Game().SetCoinsAmount(10);
    Game().OnAbTestInited();
    EXPECT_EQ(Game().CoinsAmount(), 10);
}

TEST_F(PlayerTest, UnlimitedHintsRunOut) {
    const DateTime end = Time::Now().AddSeconds(2);
    Game().SetUnlimitedHintsEnd(end);
    EXPECT_EQ(Game().UnlimitedHintsEnd(), end);
    // Restarts one second after the end. The stored value is then removed, not just ignored, and
    // the end reads as the minimum date.
    Restart(end.AddSeconds(1));
    EXPECT_EQ(Game().UnlimitedHintsEnd(), DateTime::Min());
    EXPECT_FALSE(Game().customParams.HasKey("unlimHints"));
}

TEST_F(PlayerTest, HeartsFollowTheGroupAndTheLevelsOwnDifficulty) {
    // In the same group a one-line game gets 6 hearts and a multicolor game 3, so the group alone
    // does not settle the number.
    const struct {
        QString group;
        Difficulty difficulty;
        int hearts;
    } cases[] = {{"ab_hearts_mode_out", easy, 3},
                 {"ab_hearts_mode1_on", one_line, 6},
                 {"ab_hearts_mode2_on", expert, 2},
                 {"ab_hearts_mode3_on", hard_old, 4},
                 {"ab_hearts_mode1_on", multicolor, 3}};
    for (const auto& [group, difficulty, hearts] : cases) {
        Prefs::Instance().SetString("__td_param_ab_hearts_mode_group", group);
        // The group is picked up at the start, so a restart is needed for each row.
        Restart();
        Game().CurrentDifficulty = difficulty;
        EXPECT_EQ(Game().CountHeartsForNewGame(), hearts) << group.toStdString();
    }
}

TEST_F(PlayerTest, GroupsChooseTheEventLevelsAndUnlimitedHints) {
    EXPECT_EQ(Game().LiveopsDifficultySuffix(), "");
    Prefs::Instance().SetString("__td_param_ab_liveops_difficulty_new_group", "ab_liveops_hard_new");
    Prefs::Instance().SetString("__td_param_ab_free_hints_old_group", "ab_free_hints0_old");
    Restart();
    EXPECT_EQ(Game().LiveopsDifficultySuffix(), "_expert");
    EXPECT_FALSE(Game().IsAbHintsUnlimited());
    // Removing the ads makes hints unlimited even in a group that does not grant them.
    Marketing::Instance().SetIsAdsRemoved(true);
    EXPECT_TRUE(Game().IsAbHintsUnlimited());
}

TEST_F(PlayerTest, TheTickerTicksAtOnceAndThenEverySecond) {
    Player player;
    int ticks = 0;
    Game().Ticker.Tick.Connect(&player, [&] { ++ticks; });
    player.Wait(2.5);
    // Ticks come at 0, 1 and 2 seconds; the half second left over keeps the count clear of the
    // edge.
    EXPECT_EQ(ticks, 3);
}

} // namespace
