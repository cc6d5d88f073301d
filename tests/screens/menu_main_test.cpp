/*
 * Drives the start screen through its buttons, banners, popups and reminders, and checks what a
 * player finds there after a game, a relaunch or a long absence. Tests launch the game through the
 * fixture, change state through singletons such as GameData and Marketing, and read the result
 * from Look. Time passes by SetDate, so offers and events run out without real waiting. Where a
 * test relaunches, what it then sees has to come from what was stored.
 */
#include "screens/start/menu_main.h"

#include "economy/economy_fixture.h"
#include "engine/game_window.h"
#include "engine/items/svg_image.h"
#include "events/model/seasonal_event_manager.h"
#include "screens/look_over.h"
#include "support/board_player.h"

namespace {

struct StartScreen : EconomyFixture {
    // Plays a little and comes back, which leaves a game to continue.
    void LeaveAGame(int marks) {
        // Has to be called on the main menu and ends there again.
        game->Press("play");
        BoardPlayer(*game).MarkSome(marks);
        game->Back();
        game->Await("Main Menu");
    }

    // Joins the rows into one string and counts the O cells. Waiting for the game first matters,
    // as the board is read without a check.
    int MarksOnBoard() {
        game->Await("Game");
        return static_cast<int>(game->Look().board->cells.join("").count('O'));
    }
};

TEST_F(StartScreen, StartsContinuesAndRestartsTheLevel) {
    Launch();
    EXPECT_TRUE(game->Look().Shows("Level 1"));
    EXPECT_FALSE(game->Look().Find("one_line_restart"));
    LeaveAGame(3);

    // The three marks must survive the restart of the game, not just the way back to the menu.
    Relaunch();
    EXPECT_TRUE(game->Look().Shows("Level 1"));
    game->Press("one_line_continue");
    EXPECT_EQ(MarksOnBoard(), 3);
    game->Back();
    game->Press("one_line_restart");
    EXPECT_EQ(MarksOnBoard(), 0);
}

TEST_F(StartScreen, EveryControlLeadsSomewhereAndTheBackKeyReturns) {
    Launch();
    // The pack and the two awards are set up before the relaunch, so the start screen opens with
    // both already there.
    StartStarterPack();
    GameData::Instance().SetNewAwards(2);
    Relaunch();
    const std::pair<const char*, const char*> ways[] = {
        {"coins", "Bank"}, {"settings", "Settings"},        {"awards", "Awards"},
        {"play", "Game"},  {"banner_pack", "Starter Pack"}, {"tab_collection", "Collection"},
    };
    EXPECT_EQ(MenuMain::Find()->property("awardsNews").toString(), "2");
    for (const auto& [control, screen] : ways) {
        game->Press(control);
        game->Await(screen);
        game->Back();
        game->Await("Main Menu");
    }
    // The round has included a visit to the awards, after which the news count is an empty text,
    // not 0.
    EXPECT_EQ(MenuMain::Find()->property("awardsNews").toString(), "");

    game->Back();
    game->Wait(0.1);
    // With no screen left to close, the back key minimises the window and the main menu stays in
    // the stack.
    EXPECT_EQ(GameWindow::Instance().windowState(), Qt::WindowMinimized);
    EXPECT_EQ(game->Look().screens, QStringList{"Main Menu"});
}

TEST_F(StartScreen, WithSeveralDifficultiesASheetChoosesAndPracticeCanBeSkipped) {
    Launch();
    // Set while the start screen is already up. The detour through the settings comes before the
    // new game button is used.
    GameData::Instance().OfferedDifficulties = {Difficulty::easy, Difficulty::medium, Difficulty::hard};
    game->Press("settings");
    game->Press("back");
    game->Press("start_screen_new_game");
    game->Await("New Game");
    const Sight sheet = game->Look();
    // A smaller y is higher up, so the first difficulty stands above the third.
    EXPECT_LT(sheet.Find("game_difficulty_1")->rect.y(), sheet.Find("game_difficulty_3")->rect.y());
    game->Press("cancel");
    game->Await("Main Menu");

    ASSERT_TRUE(game->Look().Find("start_screen_learn_more"));
    // Skipping the practice takes a confirmation, and afterwards its offer is gone from the start
    // screen.
    game->Press("side");
    game->Await("Cancel Tutorial");
    game->Press("action");
    game->Await("Main Menu");
    EXPECT_FALSE(game->Look().Find("start_screen_learn_more"));

    game->Press("start_screen_new_game");
    game->Press("game_difficulty_3");
    EXPECT_FALSE(MenuController::Instance().IsScreenOpened("Game"));
    EXPECT_EQ(BoardPlayer(*game).Board().rows.size(), 15);
    // The new game button was pressed twice, once cancelled and once followed by a choice, and
    // both count.
    EXPECT_EQ(profile.Events("g_gamenewmenu_tab").size(), 2);
}

TEST_F(StartScreen, PointsOutNewPicturesOnceOnTheWayBackFromAGame) {
    Launch();
    Marketing::Instance().SetNewLevelsInCollection(12);
    LeaveAGame(1);
    game->Wait(1);
    EXPECT_TRUE(game->Look().Shows("collection: 12"));
    // Showing the tooltip uses up the number, so it is not announced again on the next return.
    EXPECT_EQ(Marketing::Instance().NewLevelsInCollection(), 0);
    game->Wait(4);
    EXPECT_FALSE(game->Look().Shows("collection: 12"));
}

TEST_F(StartScreen, ATemplateCanForceTheTooltipResetTheTutorialAndStartAGame) {
    Launch();
    MenuMain& start = *MenuMain::Find();
    for (const bool on : {true, false}) {
        start.TooltipForcedShow(on);
        // An ordinary tooltip has gone about five seconds after the return, so ten seconds tell a
        // forced one from it.
        game->Wait(10);
        EXPECT_EQ(game->Look().Shows("collection: 10"), on);
        // Setting the property on the screen must write through to GameData.
        start.setProperty("hasTutorial", on);
        EXPECT_EQ(GameData::Instance().HasTutorial(), on);
    }
    start.StartNewGame();
    game->Await("Game");
}

TEST_F(StartScreen, TheStarterPackEndsInALastChance) {
    Launch();
    StartStarterPack();
    Relaunch();
    EXPECT_TRUE(game->Look().Find("banner_pack"));
    game->SetDate(Economy().StarterPackEndsTime().AddSeconds(1));
    game->Await("Starter Pack Last Chance");
}

TEST_F(StartScreen, AnEventRemindsOnceADayAndSaysWhenItIsOver) {
    Launch();
    EXPECT_EQ(game->Look().Top(), "Main Menu");
    EXPECT_TRUE(game->Look().Find("banner_event"));

    // A long absence asks for the reminder twice: by the new start screen, and by the return itself.
    game->Focus(false);
    // The date moves on while the game is out of focus, so the return sees a whole day gone. Two
    // requests must still leave a single popup in the stack.
    game->SetDate(Time::Now().AddDays(1));
    game->Focus(true);
    game->Wait(3);
    EXPECT_EQ(game->Look().screens, QStringList({"Main Menu", "Custom Popup"}));
    game->Press("action");
    game->Wait(2);
    EXPECT_TRUE(game->Look().screens.contains("Event Screen"));
    // The date has not changed since the reminder, so this start shows none.
    Relaunch();
    EXPECT_EQ(game->Look().Top(), "Main Menu");

    game->SetDate(SeasonalEventManager::Instance().CurrentEvent()->ExpirationDate().AddSeconds(1));
    game->Await("Custom Popup");
    game->Press("action");
    game->Wait(3);
    EXPECT_EQ(game->Look().Top(), "Main Menu");
    EXPECT_TRUE(game->Look().input);
}

TEST_F(StartScreen, AReturningPlayerMayPutOffHappyHoursAndIsToldWhenTheyEnd) {
    // The config puts the player in the bonus group, and the fixed start date gives the eight days
    // of absence a known beginning.
    Launch({{"ab_groups", {{"ab_hh_return_old", "ab_hh_return_old_bonus"}}}}, {.date = {2027, 2, 1, 12}});
    Relaunch(Time::Now().AddDays(8));
    game->Await("HH Start Back Bonus");

    // Another long absence closes the whole stack, which the standing offer must not refill for ever.
    game->Focus(false);
    game->SetDate(Time::Now().AddHours(1));
    game->Focus(true);
    game->Press("cancel");
    game->Await("Main Menu");

    // Cancelling only puts the offer off: leaving the main menu and coming back brings it up
    // again.
    game->Press("tab_collection");
    game->Await("Collection");
    game->Back();
    game->Await("HH Start Back Bonus");
    game->Press("action");
    game->Await("Main Menu");
    LookOver(*game, "start happy hours");
    ASSERT_TRUE(game->Look().Find("happy_timer"));
    // The art makes room for the tab instead of lying under it.
    const QList<SvgImage*> images = MenuMain::Find()->findChildren<SvgImage*>();
    const auto hero = std::ranges::find(images, QString("start/hero"), &SvgImage::Source);
    ASSERT_NE(hero, images.end());
    // Item rectangles are in scene coordinates, so the art's own rectangle is mapped to them
    // before the comparison. Trimming it by one unit lets the two touch.
    const QRectF art = (*hero)->mapRectToScene({{}, (*hero)->size()});
    EXPECT_FALSE(art.adjusted(1, 1, -1, -1).intersects(game->Look().Find("happy_timer")->rect));
    game->SetDate(Time::Now().AddHours(2));
    game->Await("HH Over Bonus");
}

TEST_F(StartScreen, FitsEveryScreenShape) {
    for (const PlaytestOptions& shape : ScreenShapes) {
        // The running game goes before a new profile is made for the next shape.
        game.reset();
        const Profile fresh;
        Launch(Json::object(), shape);
        LookOver(*game, "start");
        StartStarterPack();
        Marketing::Instance().SetNewLevelsInCollection(12);
        LeaveAGame(1);
        LookOver(*game, "start busy");
        // The fixture's game would outlive the profile of this pass, which ends with the loop
        // body, so it is destroyed first.
        game.reset();
    }
}

} // namespace
