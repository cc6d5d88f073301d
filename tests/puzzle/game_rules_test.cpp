/*
 * Plays through the rules on mistakes, undo and hints. With hearts, a wrong move costs a life and
 * is corrected after a moment; in the classic game it stays on the board, strokes can be undone,
 * and errors come to light once all marks are used. Hints are paid from a stock, then with coins
 * or a video. Settings and stocks are set before the level opens, and the tests wait out the
 * correction before they look at the board again.
 */
#include "engine/frame/clock.h"
#include "experiments/feature_config.h"
#include "game_fixture.h"

using LivesMode = GameFixture;
using Hints = GameFixture;

class ClassicGame : public GameFixture {
protected:
    // The mode is set before the level opens. It shows in these tests as zero full hearts and an
    // undo button.
    void SetUp() override {
        Launch();
        GameData::Instance().SetIsHeartlessMode(true);
        Open(10, Difficulty::easy);
    }
};

TEST_F(LivesMode, AMistakeCostsAHeartEndsTheStrokeAndIsCorrected) {
    Open(10);
    const auto [from, to] = EmptyRun(3);
    const int crosses = Seen().Count('x');
    // The stroke marks three cells that should stay empty. The first one already is a mistake and
    // ends it, so a single cross is added and one heart lost.
    player->Stroke(from, to);
    player->MarkSome(1);
    EXPECT_EQ(Seen().Count('O'), 0) << "the board is locked while the error is shown";

    game->Wait(2);
    EXPECT_EQ(Seen().At(from), 'x');
    EXPECT_EQ(Seen().Count('x'), crosses + 1);
    EXPECT_EQ(FullHearts(), 2);

    const auto marks = player->MissingMarks();
    // The right cell in the wrong colour is a mistake too, and it is corrected to the cell's own
    // colour. The level's first and last missing marks must differ in colour for this to work.
    player->ChooseColour(marks.back().colour);
    player->TapCell(marks.front().cell);
    game->Wait(2);
    EXPECT_EQ(FullHearts(), 1);
    EXPECT_EQ(PixelOf(marks.front().cell), QColor("#" + marks.front().colour));
}

TEST_F(LivesMode, ABonusLifeGoesBeforeAnyHeart) {
    Launch();
    GameData::Instance().SetBonusLives(1);
    Open(10);
    EXPECT_TRUE(game->Look().Find("bonus_lives"));
    const QPoint cell = player->EmptyCells().front();
    player->MakeMistake();
    EXPECT_EQ(Seen().At(cell), 'x');
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_FALSE(game->Look().Find("bonus_lives"));
    // With the bonus life spent, the second mistake takes a heart, from 3 to 2.
    player->MakeMistake();
    EXPECT_EQ(FullHearts(), 2);
}

TEST_F(LivesMode, ALastHeartLostOnTheLastCellStillWinsAndCannotBeWalkedAwayFrom) {
    Open(10);
    player->MakeMistake();
    player->MakeMistake();
    // Two mistakes leave one heart, and one mark is still missing. Crossing that cell costs the
    // last heart, but its correction also completes the picture, so the game has to end as won.
    // The back key comes while the correction is still under way.
    player->Solve(1);
    player->ChooseCross();
    player->TapCell(player->MissingMarks().front().cell);
    game->Back();
    game->Await("Win Screen");
    EXPECT_EQ(Controller().GetSomeSolvedColumnDescription(), Controller().Model().GetCol(0).ToString());
    EXPECT_EQ(Fired("g_outoflives"), 0);
}

TEST_F(LivesMode, ARestartDoesNotInheritTheLastCorrection) {
    Open(10);
    const int crosses = Seen().Count('x');
    player->MarkSome(3);
    player->MakeMistake();
    player->MakeMistake();
    // A plain tap makes the third mistake, and the restart follows while its correction is still
    // pending.
    player->TapCell(player->EmptyCells().front());
    EXPECT_EQ(game->Look().Top(), "No Lives");
    // The parameter is set before the close, so it is already there when the screen goes.
    MenuController::Instance().ParamToOpenScreen = "Restart";
    MenuController::Instance().CloseCurrentScreen();

    // Longer than the two seconds in which other tests see a correction done, so a leftover one
    // would show as an extra cross.
    game->Wait(3);
    EXPECT_EQ(Seen().Count('O'), 0);
    EXPECT_EQ(Seen().Count('x'), crosses);
    EXPECT_EQ(FullHearts(), 3);
}

TEST_F(ClassicGame, StrokesEraseAndAreUndoneOneByOne) {
    const auto [from, to] = EmptyRun(3);
    const QStringList blank = Seen().cells;
    EXPECT_EQ(FullHearts(), 0);
    EXPECT_FALSE(game->Look().Find("undo"));

    player->Stroke(from, to);
    const QStringList drawn = Seen().cells;
    EXPECT_TRUE(game->Look().Shows("3/"));
    // This stroke starts on a marked cell and therefore erases. It goes over two of the three
    // marks and leaves one.
    player->Stroke(to, from + QPoint(1, 0));
    EXPECT_EQ(Seen().Count('O'), 1);

    game->Press("undo");
    EXPECT_EQ(Seen().cells, drawn);
    game->Press("undo");
    EXPECT_EQ(Seen().cells, blank);
    // The button is there just as long as a stroke can be taken back.
    EXPECT_FALSE(game->Look().Find("undo"));

    game->Press("hint");
    player->TapCell(player->MissingMarks().front().cell);
    EXPECT_EQ(Seen().Count('O'), 1);
    game->Press("undo");
    EXPECT_EQ(Seen().cells, blank) << "a hint is undone as a stroke is";
}

TEST_F(ClassicGame, AFullBoardWithAWrongMarkHasNoSolution) {
    const QPoint wrong = player->EmptyCells().front();
    player->Solve(1);
    const QPoint right = player->MissingMarks().front().cell;
    // One correct mark is missing, and the wrong cell now takes its place. The number of marks is
    // complete although the picture is not, which brings up the message.
    player->TapCell(wrong);
    game->Await("No Solution");
    EXPECT_TRUE(game->Look().Shows("Mistakes: 1"));
    game->Press("cancel");
    game->Await("Game");

    player->TapCell(right);
    EXPECT_EQ(Seen().At(right), '?') << "all marks are used";
    EXPECT_EQ(game->Look().Top(), "Game");
    // The first tap erases the wrong mark and the second sets it again, so the marks are used up
    // once more and the message returns.
    player->TapCell(wrong);
    player->TapCell(wrong);
    game->Await("No Solution");

    // This starts the level over with hearts, so the classic mode is off afterwards.
    game->Press("action");
    game->Await("Game");
    EXPECT_EQ(Seen().Count('O'), 0);
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_FALSE(GameData::Instance().IsHeartlessMode());
}

TEST_F(ClassicGame, StaysClassicWhenResumedWithTheSettingOff) {
    player->TapCell(player->EmptyCells().front());
    game->Back();
    game->Await("Main Menu");
    // Changed after the game was left, so the resumed game has to take its mode from what was
    // saved. The wrong mark is still there and has cost no heart.
    GameData::Instance().SetIsHeartlessMode(false);
    GameData::Instance().CurrentDifficulty = Difficulty::easy;
    MenuController::Instance().OpenMenu("Game");
    game->Await("Game");
    EXPECT_EQ(Seen().Count('O'), 1);
    EXPECT_EQ(FullHearts(), 0);
}

TEST_F(Hints, ComeFromTheStockThenFromCoinsThenLeadToTheShop) {
    Launch();
    SkipToLevel(*game, 10);
    GameData& data = GameData::Instance();
    data.SetBonusHints(1);
    Open(10);
    const auto marks = player->MissingMarks();
    const QPoint empty = player->EmptyCells().front();

    game->Press("hint");
    player->TapCell(marks.back().cell);
    // A second tap on the revealed cell must leave it as it is, although the hint mode is still
    // on.
    player->TapCell(marks.back().cell);
    EXPECT_EQ(PixelOf(marks.back().cell), QColor("#" + marks.back().colour));
    EXPECT_EQ(data.BonusHints(), 0);

    const int coins = data.CoinsAmount();
    player->TapCell(empty);
    EXPECT_EQ(Seen().At(empty), 'x');
    // The price is measured and not written down here. If the coins fall from 300 to 250, it is
    // 50, and the player is then left with 49, one too few for another hint.
    const int price = coins - data.CoinsAmount();
    EXPECT_GT(price, 0);
    EXPECT_TRUE(game->Look().Shows(QString::number(price)));

    data.SetCoinsAmount(price - 1);
    player->TapCell(marks.front().cell);
    game->Await("Bank");
    EXPECT_EQ(data.CoinsAmount(), price - 1);
}

TEST_F(Hints, AreFreeForAWhileAfterAnEventsGift) {
    Launch();
    SkipToLevel(*game, 10);
    GameData& data = GameData::Instance();
    data.SetBonusHints(17);
    data.SetUnlimitedHintsEnd(Time::Now() + TimeSpan::FromSeconds(8));
    Open(10);
    game->Press("hint");
    player->TapCell(player->MissingMarks().front().cell);
    EXPECT_EQ(Seen().Count('O'), 1);
    EXPECT_FALSE(game->Look().Shows("17"));

    // Goes past the end of the eight free seconds. The stock comes back into view with the same
    // number, so the free hint took nothing from it.
    game->Wait(10);
    EXPECT_TRUE(game->Look().Shows("17"));
}

TEST_F(Hints, AreEarnedByAVideoWhereCoinsAreOff) {
    Launch();
    FeatureConfig::Instance().SetState(Feature::InApps, FeatureState::AlwaysDisabled);
    SkipToLevel(*game, 10);
    GameData::Instance().SetBonusHints(0);
    Open(10);
    // With no stock and no coins to pay, the button plays a video that earns one hint. The first
    // tap uses it up on an empty cell without a mistake, and the second finds nothing left.
    game->Press("hint");
    game->Wait(1);
    game->Await("Game");
    player->TapCell(player->EmptyCells().front());
    EXPECT_EQ(Fired("g_gamescreen_hint_ad"), 1);
    EXPECT_EQ(Fired("g_gamescreen_mistake"), 0);

    player->TapCell(player->EmptyCells().front());
    game->Await("No Hints");
}
