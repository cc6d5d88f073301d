/*
 * Plays levels through the window and checks what GameData keeps of them: the saved game,
 * attempts, time, hearts and hints. Some tests play, leave and read the save or the reopened
 * board; others put a damaged or old record into GameData and open the game on it. Each test
 * launches the game, itself or through Open, before it touches GameData or the menus.
 */
#include "engine/app_state.h"
#include "game_fixture.h"
#include "picture/picture_progress_data.h"
#include "support/test_bridges.h"

namespace {

class GameFlow : public GameFixture {
protected:
    // The record as last stored, which can lag behind the board on the screen.
    static PictureProgressData Saved() {
        return PictureProgressData::FromJson(GameData::Instance().StartedGameData()).value();
    }
    // Counts crosses on empty cells, since a cross on a filled cell is written as '-'.
    static int SavedCrosses() { return int(Saved().statesMap.count('x')); }
};

// A day that keeps its game in memory.
struct DayInMemory : IDailyLevel {
    std::shared_ptr<PictureData> PictureInfo() const override { return GameData::Instance().GetNextPicture(); }
    float Progress() const override { return progress; }
    QString GetSavedGame() const override { return saved; }
    void SetSavedGame(const QString& text, float share) override { std::tie(saved, progress) = std::pair(text, share); }
    void ResetCurrentProgress() override { SetSavedGame({}, 0); }
    QString LevelId() const override { return "day"; }
    QString DateString() const override { return "Dec 26"; }

    QString saved;
    float progress = 0;
};

} // namespace

// No level is opened by hand: a new player's launch leads straight into level one, with "Cursor
// Info" in front of it.
TEST_F(GameFlow, ANewPlayerSolvesLevelOneFromItsCluesAndGoesOnToLevelTwo) {
    Launch();
    game->Await("Cursor Info");
    player.emplace(*game);
    EXPECT_TRUE(game->Look().Shows("Level 1"));
    const auto firstClues = Seen().rows;
    const QString levelOne = Controller().LevelId();

    // Makes the solve last longer than the 5 seconds that TimeFirst is compared with.
    game->Wait(5);
    player->Solve();
    game->Await("Win Screen");
    EXPECT_EQ(Fired("g_gamescreen_mistake"), 0);
    const LevelStatistic statistic = GameData::Instance().StatisticForLevel(levelOne);
    EXPECT_EQ(statistic.Attempts, 1);
    EXPECT_GT(statistic.TimeFirst, 5) << "the first solve keeps its time";
    EXPECT_EQ(GameData::Instance().StartedGameData(), "");
    game->Press("continue");
    game->Await("Game");
    EXPECT_TRUE(game->Look().Shows("Level 2"));
    EXPECT_NE(Seen().rows, firstClues);
    EXPECT_EQ(Seen().Count('O'), 0);
}

TEST_F(GameFlow, QuittingKeepsTheBoardTheHeartsAndOnlyTheTimePlayed) {
    Open(10);
    player->MarkSome(7);
    player->MakeMistake();
    game->Wait(20);
    // Losing the focus stores the game, so the record can be read at once.
    game->Focus(false);
    const int played = Saved().levelDuration;
    EXPECT_NEAR(played, 25, 2);
    game->Focus(true);
    EXPECT_TRUE(Controller().IsGameplayTimerActive());
    AppState::Instance().SetFocused(false);
    EXPECT_FALSE(Controller().IsGameplayTimerActive());
    // These 100 seconds pass without focus. The last check allows a difference of 2, so they must
    // not be counted as play.
    game->Wait(100);
    const QStringList cells = Seen().cells;

    Launch();
    Continue();
    EXPECT_EQ(Seen().cells, cells);
    // The mistake cost one of three hearts, and the relaunch does not give it back.
    EXPECT_EQ(FullHearts(), 2);
    game->Focus(false);
    EXPECT_NEAR(Saved().levelDuration, played, 2);
}

TEST_F(GameFlow, SavesAtTheFirstChangeAndAtEveryFifthStrokeThatChangedSomething) {
    Open(10);
    EXPECT_EQ(GameData::Instance().StartedGameData(), "");
    // A new board may already have crosses, so they are taken off each count.
    const int atStart = Seen().Count('x');
    const std::vector<QPoint> empty = player->EmptyCells();
    player->ChooseCross();
    for (int stroke = 1; stroke <= 10; ++stroke) {
        // Starting at 1, the loop needs at least 11 empty cells; `at` throws if there are fewer.
        player->TapCell(empty.at(stroke));
        // The second tap changes nothing and must not count as a stroke. The save then holds 1
        // cross after strokes 1 to 4, 5 after strokes 5 to 9, and 10 after the tenth.
        player->TapCell(empty.at(stroke));
        EXPECT_EQ(SavedCrosses() - atStart, std::max(1, stroke / 5 * 5)) << stroke;
    }
}

// Opening a level counts an attempt at once, and leaving it without a change takes that attempt
// back.
TEST_F(GameFlow, AnUntouchedPictureLeavesNoSaveAndNoAttempt) {
    Open(10);
    const QString id = GameData::Instance().GetNextPicture()->Id();
    EXPECT_EQ(GameData::Instance().StatisticForLevel(id).Attempts, 1);
    game->Back();
    game->Await("Main Menu");
    game->Wait(0.1);
    EXPECT_EQ(GameData::Instance().StatisticForLevel(id).Attempts, 0);
    EXPECT_EQ(GameData::Instance().StartedGameData(), "");
}

TEST_F(GameFlow, ADamagedSaveStartsTheLevelAfresh) {
    Open(10);
    player->MarkSome(3);
    game->Back();
    const Json good = Json::parse(GameData::Instance().StartedGameData().toStdString());
    const auto with = [&](const char* member, const Json& value) {
        Json damaged = good;
        damaged[member] = value;
        return ToJsonText(damaged);
    };
    const std::string states = good["statesMap"];
    // The damage in turn: a map cut short, a map one character too long, a size that does not fit
    // the picture, wrong colour data, JSON broken off, and an old form with two cells. Each must
    // give an unmarked board of the right size.
    for (const QString& text :
         {with("statesMap", states.substr(0, 60)), with("statesMap", "." + states), with("size", {{"x", 5}, {"y", 5}}),
          with("colorsData", "AAAA"), ToJsonText(good).left(200), QString("0,3,10,0,**")}) {
        game->Await("Main Menu");
        GameData::Instance().SetStartedGame(text, Difficulty::current);
        Continue();
        EXPECT_EQ(Seen().Size(), QSize(10, 10));
        EXPECT_EQ(Seen().Count('O'), 0) << text.left(200).toStdString();
        game->Back();
    }
}

TEST_F(GameFlow, ACountThatNoGameReachesIsThatOfANewGameAndTheBoardIsKept) {
    Open(10);
    player->MarkSome(3);
    const QStringList board = Seen().cells;
    game->Back();
    const Json good = Json::parse(GameData::Instance().StartedGameData().toStdString());
    constexpr int HintStock = 2;
    // Bonus hints are kept outside the record, so the total checked below is the record's balance
    // plus these 2.
    GameData::Instance().SetBonusHints(HintStock);
    const int hearts = GameData::Instance().CountHeartsForNewGame();
    const int hints = GameData::HintCountForNewGame();

    struct Case {
        const char* member;
        int stored;
        int restored;
    };
    // No lives or fewer become a new game's hearts, a negative hint balance a new game's hints,
    // and other impossible values 0. The rows whose two numbers agree show that a possible value
    // is left alone.
    const Case cases[] = {
        {"liveBalance", 0, hearts}, {"liveBalance", -4, hearts}, {"liveBalance", 1, 1},     {"hintBalance", -5, hints},
        {"hintBalance", 2, 2},      {"levelDuration", -100, 0},  {"levelDuration", 40, 40}, {"gameBonusLives", -3, 0},
        {"livesRestored", -1, 0},   {"hintsUsed", -7, 0},        {"bonusLivesUsed", -2, 0}, {"gameMode", 7, 0},
        {"gameMode", -1, 0},        {"hintsUsed", 4, 4},
    };
    for (const auto& [member, stored, restored] : cases) {
        SCOPED_TRACE(std::string(member) + " " + std::to_string(stored));
        game->Await("Main Menu");
        Json damaged = good;
        damaged[member] = stored;
        GameData::Instance().SetStartedGame(ToJsonText(damaged), Difficulty::current);
        // Must be there before the game opens, because the record is read, and the error logged,
        // during opening.
        const ErrorWatch log;
        MenuController::Instance().OpenMenu("Game");
        game->Await("Game");
        player.emplace(*game);

        PictureProgressData& record = Controller().Data();
        // The play time is stored no lower than 0 whatever the clock says, so the clock is read.
        const bool isPlayTime = std::string_view(member) == "levelDuration";
        const double now =
            isPlayTime ? record.LevelDuration() : ParseJson(record.ToJson()).value()[member].get<double>();
        // Play time runs on while the screen opens, so it may be off by a second; the other counts
        // must match exactly.
        EXPECT_NEAR(now, restored, isPlayTime ? 1 : 0);
        EXPECT_EQ(log.Count("impossible"), stored == restored ? 0 : 1);
        EXPECT_EQ(Seen().cells, board);
        EXPECT_EQ(FullHearts(), record.liveBalance);
        EXPECT_EQ(Controller().Hints().HintsTotal(), record.hintBalance + HintStock);
        game->Back();
    }
}

TEST_F(GameFlow, TheOldSavedFormIsStillRead) {
    Launch();
    SkipToLevel(*game, 5, Difficulty::basic);
    const auto picture = GameData::Instance().GetPictureByNum(3, Difficulty::basic);
    // One character for each cell, with no row ends: ':' is filled and still unchecked, 'x' is
    // crossed. The board read back shows '?' for each ':'.
    QString states;
    for (const bool solid : picture->cells) states += solid ? ':' : 'x';
    GameData::Instance().SetHasTutorial(false);
    // The fields are the picture's number, the hearts, the seconds played, the hints and the
    // cells, as the checks below show.
    GameData::Instance().SetStartedGame("3,2,340,1," + states, Difficulty::basic);
    MenuController::Instance().OpenMenu("Game");
    game->Await("Game");

    EXPECT_EQ(game->Look().board->cells.join(""), QString(states).replace(':', '?'));
    EXPECT_EQ(FullHearts(), 2);
    game->Focus(false);
    EXPECT_NEAR(Saved().levelDuration, 340, 1);
    EXPECT_EQ(Saved().hintBalance, 1);
    EXPECT_EQ(Saved().gameMode, 0);
    game->Focus(true);

    // A sixth field of 1 was a classic game; four fields were never a game.
    const auto reopen = [&](const QString& text) {
        // Leaving can store the running game, so the next text is set only once the menu is up.
        // Set earlier, it could be overwritten.
        game->Back();
        game->Await("Main Menu");
        GameData::Instance().CurrentDifficulty = Difficulty::basic;
        GameData::Instance().SetStartedGame(text, Difficulty::basic);
        MenuController::Instance().OpenMenu("Game");
        game->Await("Game");
        game->Wait(1.5);
    };
    reopen("3,2,340,1," + states + ",1");
    EXPECT_EQ(game->Look().board->cells.join(""), QString(states).replace(':', '?'));
    EXPECT_TRUE(Controller().IsHeartlessMode());
    EXPECT_EQ(FullHearts(), 0);
    // With too few fields a new game starts: 3 hearts and not the 2 in the text.
    reopen("4,2,340,1");
    EXPECT_FALSE(Controller().IsHeartlessMode());
    EXPECT_EQ(FullHearts(), 3);
    EXPECT_NE(game->Look().board->cells.join(""), QString(states).replace(':', '?'));
}

TEST_F(GameFlow, ADayFilledInTheWrongColoursIsNotComplete) {
    Launch();
    SkipToLevel(*game, 10);
    const auto day = std::make_shared<DayInMemory>();
    // Without lives a wrong colour is accepted, which this test needs to fill the board wrongly.
    GameData::Instance().SetIsHeartlessMode(true);
    GameData::Instance().DailyLevelData = day;
    // The day and this parameter are set before OpenMenu, so that the screen opens on the day and
    // not on the next level.
    MenuController::Instance().ParamToOpenScreen = "Open DailyChallenge";
    MenuController::Instance().OpenMenu("Game");
    player.emplace(*game);
    EXPECT_TRUE(game->Look().Shows("Dec 26"));

    const auto marks = player->MissingMarks();
    player->ChooseColour(marks.front().colour);
    // Fills every missing cell in the first mark's colour, so those of another colour are wrong.
    for (const auto& mark : marks) player->TapCell(mark.cell);
    // Going out of focus makes the game hand its progress to the day.
    game->Focus(false);
    game->Focus(true);
    EXPECT_GT(day->progress, 0.9);
    EXPECT_LT(day->progress, 1);

    for (const auto& mark : marks) {
        // These cells already have their right colour. The others are repainted by a tap, and the
        // last one completes the day, which also empties its saved text.
        if (mark.colour == marks.front().colour) continue;
        player->ChooseColour(mark.colour);
        player->TapCell(mark.cell);
    }
    EXPECT_EQ(day->progress, 1);
    EXPECT_EQ(day->saved, "");
}

TEST_F(GameFlow, LeavingAReplayWithChangesAsksFirst) {
    Launch();
    SkipToLevel(*game, 5);
    GameData::Instance().IsMyCollectionGame = true;
    MenuController::Instance().ParamToOpenScreen = "My Collection";
    MenuController::Instance().OpenMenu("Game");
    player.emplace(*game);
    player->MarkSome(2);

    // The first Back only brings up the question, and "cancel" returns to the board with both
    // marks. The second time "action" confirms, and the replay leaves no started game behind.
    game->Back();
    game->Press("cancel");
    game->Await("Game");
    EXPECT_EQ(Seen().Count('O'), 2);
    game->Press("back");
    game->Await("Lost Progress");
    game->Press("action");
    game->Await("Main Menu");
    EXPECT_EQ(GameData::Instance().StartedGameData(), "");
}
