/*
 * Plays until the hearts run out and checks the ways back into the game: a video, coins, a
 * countdown or a restart. LoseAllLives brings up the No Lives screen, a button there is pressed,
 * and AwaitGame waits until the hearts can be counted.
 */
#include "experiments/feature_config.h"
#include "picture/picture_progress_data.h"
#include "puzzle/game_fixture.h"

namespace {

struct NoLives : GameFixture {
    // Counts hearts rather than mistakes, so it works from one heart left as well as from three.
    void LoseAllLives() {
        while (FullHearts() > 0) player->MakeMistake();
        game->Await("No Lives");
    }

    void AwaitGame() {
        game->Await("Game");
        game->Wait(1.5); // The hearts drop in.
    }

    static int Coins() { return GameData::Instance().CoinsAmount(); }
};

TEST_F(NoLives, AfterThreeMistakesAVideoGivesOneLifeBackAndRestartStartsOver) {
    Open(10);
    const SeenBoard fresh = Seen();
    player->MarkSome(3);
    // Taken with three marks already made. The video must keep this number, while the restart
    // brings it back up by three.
    const size_t missing = player->MissingMarks().size();
    for (int mistake = 0; mistake < 3; ++mistake) player->MakeMistake();
    game->Await("No Lives");

    // The back key does not dismiss the screen, whose video button is pressed right after.
    game->Back();
    game->Press("rewarded");
    game->Await("Advertisement");
    game->Press("cancel");
    game->Await("No Lives");
    EXPECT_EQ(FullHearts(), 0) << "a video that is closed early earns nothing";

    game->Wait(0.1);
    game->Press("rewarded");
    AwaitGame();
    EXPECT_EQ(FullHearts(), 1);
    EXPECT_EQ(player->MissingMarks().size(), missing);
    // The life has to be in the saved game already, without leaving the level.
    const auto saved = PictureProgressData::FromJson(GameData::Instance().StartedGameData());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->liveBalance, 1) << "the life is saved at once";
    EXPECT_EQ(saved->livesRestored, 1);
    EXPECT_EQ(Fired("g_outoflives_action_getlives"), 1u);

    LoseAllLives();
    game->Press("cancel");
    AwaitGame();
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_EQ(Seen().rows, fresh.rows);
    EXPECT_EQ(player->MissingMarks().size(), missing + 3);
    EXPECT_EQ(Fired("g_outoflives_action_restart"), 1u);
}

TEST_F(NoLives, CoinsBuyThreeLivesAndTooFewLeadToTheShop) {
    Open(10);
    // Three lives cost 90: the first purchase leaves 179 - 90 = 89, one coin short of a second.
    GameData::Instance().SetCoinsAmount(179);
    LoseAllLives();
    game->Press("buy");
    AwaitGame();
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_EQ(Coins(), 89);

    LoseAllLives();
    game->Press("buy");
    game->Await("Bank");
    game->Back();
    game->Await("No Lives");
    EXPECT_EQ(FullHearts(), 0);
    EXPECT_EQ(Coins(), 89);
}

TEST_F(NoLives, WithNoVideoToShowTheLifeComesAfterACountdown) {
    // Written before Open starts the game, so it runs without ads from the beginning.
    profile.WriteConfig({{"ads", "none"}});
    Open(10);
    LoseAllLives();
    game->Press("rewarded");
    game->Wait(3);
    // Still waiting after three seconds, so the life does not come at once.
    EXPECT_EQ(game->Look().Top(), "No Lives");
    AwaitGame();
    EXPECT_EQ(FullHearts(), 1);
    EXPECT_EQ(Fired("ad_rewarded_needed_failed"), 1u);
}

TEST_F(NoLives, WithoutCoinsInTheGameAHintAndALifeAreEarnedByVideoOnly) {
    Launch();
    SkipToLevel(*game, 10);
    FeatureConfig::Instance().SetState(Feature::InApps, FeatureState::AlwaysDisabled);
    Open(10);
    const size_t missing = player->MissingMarks().size();
    // One hint is enough to enter hint mode. Taking it away before the tap makes the tap on a
    // missing cell ask for hints instead of filling it.
    const auto runOutInHintMode = [&] {
        GameData::Instance().SetBonusHints(1);
        game->Press("hint");
        GameData::Instance().SetBonusHints(0);
        player->TapCell(player->MissingMarks().back().cell);
        game->Await("No Hints");
    };

    runOutInHintMode();
    game->Back();
    game->Await("Game");
    runOutInHintMode();
    game->Press("rewarded");
    AwaitGame();
    // The hint button is not pressed again: the mode is still on after the video, and the earned
    // hint fills one cell.
    player->TapCell(player->MissingMarks().back().cell);
    game->Wait(1);
    EXPECT_EQ(player->MissingMarks().size(), missing - 1);
    EXPECT_EQ(Fired("g_outoflives_action_getlives"), 0u);

    LoseAllLives();
    EXPECT_FALSE(game->Look().Find("buy"));
}

} // namespace
