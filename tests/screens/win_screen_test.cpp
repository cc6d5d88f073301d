/*
 * Plays levels to the end in a running game and checks what follows the win: how the picture
 * moves, when the buttons come in, which coins are paid and which gift or offer steps between. A
 * test launches the game, puts the profile into the wanted state, wins, and then walks through the
 * screens by name. What the player sees is read from game->Look(), balances and reports from
 * Coins() and the recorded events. Many waits are part of the check, since the screen behaves
 * differently before, during and after its animation.
 */
#include "economy/economy_fixture.h"
#include "screens/win/menu_game_finished.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"

namespace {

struct WinScreen : EconomyFixture {
    void WinFirstLevel() {
        OpenLevel(*game, 5);
        BoardPlayer(*game).Solve();
    }

    // A player in the bonus group on the third day of play, whose next win ends with the happy hours' offer.
    void LaunchAsAPlayerDueHappyHours() {
        const Json config{{"ab_groups", {{"ab_hh_session_old", "ab_hh_session_old_bonus"}}},
                          {"remote", {{"hh_days_since_install", 1}, {"hh_last_days_count", 1}}}};
        // The launches fall at noon on three consecutive days, and the last one is left running
        // for the test to play.
        for (int day = 0; day < 3; ++day) Launch(config, {.date = DateTime(2026, 12, 26, 12).AddDays(day)});
    }

    // Await can return while the buttons are still moving in, so half a second more is given for
    // them to arrive before a test presses one.
    void AwaitButtons() {
        game->Await("Win Screen");
        game->Wait(0.5);
    }

    // From the start screen, to a replay of the first picture solved.
    void ReplayFromCollection() {
        game->Press("tab_collection");
        game->Wait(1);
        // The info screen may or may not stand in front of the collection, so it is closed only
        // when it is on top.
        if (game->Look().Top() == "Collection Info") game->Press("action");
        game->Await("Collection");
        game->Press("picture");
        game->Await("New Game");
        game->Press("action");
        BoardPlayer(*game).Solve();
    }

    // Passing takes the full 12 seconds: the wait has to time out without the win screen once
    // being on top and open to input. Being on top alone would prove nothing, as the screen is
    // there during its animation too.
    void AwaitUnskippableGift() {
        EXPECT_FALSE(game->WaitUntil([&] { return game->Look().input && game->Look().Top() == "Win Screen"; }, 12));
        game->Await("PassedLevelsReward");
    }

    // The screen is fetched by name rather than as the current one, so the picture can be measured
    // while a dialog covers it. Scene coordinates make the result comparable with the rectangles
    // from Look().
    static QRectF PictureRect() {
        auto* screen = MenuController::Instance().GetActiveScreen("Win Screen");
        const QQuickItem* picture = screen->property("reveal").value<WinReveal*>()->resultImageContainer;
        return picture->mapRectToScene(picture->boundingRect());
    }
};

TEST_F(WinScreen, ThePictureRisesFromTheBoardAndEndsClearOfEverythingElse) {
    const PlaytestOptions devices[] = {{},
                                       {.window = {540, 950}},
                                       {.window = {768, 1024}, .tablet = true},
                                       {.window = {1024, 768}, .tablet = true},
                                       {.window = {1280, 720}, .tablet = true}};
    for (const PlaytestOptions& device : devices) {
        SCOPED_TRACE(Format("{0} x {1}", device.window.width(), device.window.height()).toStdString());
        Launch(Json::object(), device);
        // Puts the count back before each window size, so that the win leads to the same screens
        // in every round.
        SetLevelsFinished(0);
        OpenLevel(*game, 5);
        // Measured before solving, because the picture must first appear exactly where the board
        // stood.
        const QRectF board = game->Look().board->rect;
        BoardPlayer(*game).Solve();
        game->Wait(0.5);
        EXPECT_LT((PictureRect().center() - board.center()).manhattanLength(), 2);
        EXPECT_NEAR(PictureRect().width(), board.width(), 8) << "the board's outline aside";
        EXPECT_FALSE(game->Look().Find("continue"));

        AwaitButtons();
        // The back key must not leave the screen: the buttons are looked for, and pressed, after
        // it.
        game->Back();
        game->Wait(4);
        const Sight sight = game->Look();
        EXPECT_NEAR(PictureRect().center().x(), device.window.width() / 2.0, 1);
        for (const char* name : {"mc_added", "gift", "continue", "rewarded", "cancel", "coins"}) {
            // An assertion, since the next lines dereference what Find returns.
            ASSERT_TRUE(sight.Find(name)) << name;
            // The picture's rectangle is grown by 15 above and 45 below, so the other items must
            // keep that much distance and not merely avoid touching it.
            EXPECT_FALSE(sight.Find(name)->rect.intersects(PictureRect().adjusted(0, -15, 0, 45))) << name;
            EXPECT_TRUE(QRectF({}, device.window).contains(sight.Find(name)->rect)) << name;
        }
        game->Press("cancel");
        game->Await("Main Menu");
    }
}

TEST_F(WinScreen, TheLevelsCoinsComeAtOnceAndAVideoAddsItsBonusOnTheWayToTheNextLevel) {
    Launch();
    WinFirstLevel();
    EXPECT_EQ(Coins(), 205);
    AwaitButtons();
    game->Wait(4);
    EXPECT_TRUE(game->Look().Shows("205"));
    EXPECT_TRUE(game->Look().Shows("1/5"));
    EXPECT_TRUE(game->Look().Shows("Tulip"));

    game->Press("rewarded");
    game->Await("Advertisement");
    game->Press("cancel");
    AwaitButtons();
    // Closing the advertisement early pays nothing: the balance stays at 205 and the button can be
    // pressed again.
    EXPECT_EQ(Coins(), 205);
    const Json lost = profile.Events("g_coins_balance").back();
    EXPECT_EQ(Format("{0} {1} {2} {3}", JsonMember<QString>(lost, "placement"), JsonMember<QString>(lost, "status"),
                     JsonMember<QString>(lost, "coins"), JsonMember<QString>(lost, "coins_balance")),
              QString("win screen rewarded error 15 205"))
        << "the bonus lost is reported, and the balance stays";

    game->Press("rewarded");
    game->Await("Game");
    game->Wait(4);
    // The 205 from the win plus the video's 15.
    EXPECT_EQ(Coins(), 220);
    EXPECT_TRUE(game->Look().Shows("Level 2"));
    EXPECT_EQ(GameWindow::Instance().Stage()->childItems().size(), 2) << "the flying coins have cleared up";
}

TEST_F(WinScreen, AGiftCannotBeSkippedAndIsFollowedOnceByTheStarterPack) {
    Launch();
    StartStarterPack();
    // The coming win is the fifteenth, which brings a gift; 15 is a multiple of the five shown on
    // the gift bar.
    SetLevelsFinished(14);
    WinFirstLevel();
    // The balance is complete before the gift screen opens. It is still 225 after the gift and the
    // offer are closed, so neither of them pays again.
    EXPECT_EQ(Coins(), 225);
    AwaitUnskippableGift();
    EXPECT_EQ(profile.Events("gift_pass_levels").size(), 1u);
    game->Press("cancel");
    game->Await("Starter Pack");
    game->Back();
    AwaitButtons();
    EXPECT_EQ(Coins(), 225);
    EXPECT_TRUE(game->Look().Shows("225"));

    game->Press("continue");
    BoardPlayer(*game).Solve();
    AwaitButtons();
    // Long enough for a second offer to have opened, had the first not used it up.
    game->Wait(5);
    EXPECT_EQ(game->Look().Top(), "Win Screen");
}

TEST_F(WinScreen, LeavingBeforeTheCoinsHaveFlownKeepsTheOfferForALaterWin) {
    Launch();
    StartStarterPack();
    // The player stays longer each time, until at last the offer opens.
    for (double pause = 0; !GameData::Instance().StarterPackOnWinScreenShown(); pause += 0.6) {
        ASSERT_LT(pause, 6);
        // The win becomes the eleventh, away from a multiple of five, so no gift gets in the way.
        SetLevelsFinished(10);
        WinFirstLevel();
        AwaitButtons();
        game->Wait(pause);
        if (game->Look().Top() == "Starter Pack") break;
        game->Press("continue");
        game->Wait(3);
        ASSERT_EQ(game->Look().Top(), "Game") << pause;
    }
}

TEST_F(WinScreen, TheButtonsAndTheGiftWaitForARateDialogOrAnInterstitial) {
    const std::pair<Json, QString> interruptions[] = {
        {{{"remote", {{"rate_module_logic", 0}, {"custom_rate_dialog", {{"enabled", 1}}}}}}, "Android Rate"},
        {{{"ads", "all"}}, "Advertisement"}};
    for (const auto& [config, screen] : interruptions) {
        Launch(config);
        // The win becomes the fifth, so a gift is due behind the interruption.
        SetLevelsFinished(4);
        WinFirstLevel();
        game->Await(screen);
        // The picture must stand still for a second while the other screen is in front, which
        // shows that the reveal is held and not merely hidden.
        const QRectF waiting = PictureRect();
        game->Wait(1);
        EXPECT_EQ(PictureRect(), waiting);
        game->Press("cancel");
        AwaitUnskippableGift();
        game->Press("cancel");
        AwaitButtons();
        game->Press("continue");
        game->Await("Game");
    }
}

TEST_F(WinScreen, ARegularPlayerIsOfferedHappyHoursAndThenSeesTheirBadge) {
    LaunchAsAPlayerDueHappyHours();
    WinFirstLevel();
    game->Await("HH Start Bonus");
    game->Press("action");
    AwaitButtons();
    game->Wait(3);
    EXPECT_TRUE(game->Look().Shows("59m"));

    // The happy hours began some seconds ago with an hour to run, as the 59m shows, so an hour
    // from now lies just past their end.
    game->SetDate(Time::Now().AddHours(1));
    game->Await("HH Over Bonus");
}

TEST_F(WinScreen, ATapWhileTheButtonsComeInStillGetsTheOfferThatEndsTheReveal) {
    LaunchAsAPlayerDueHappyHours();
    WinFirstLevel();
    game->Await("Win Screen");
    const auto* reveal = MenuController::Instance().CurrentScreen()->property("reveal").value<WinReveal*>();
    // AwaitButtons is left out on purpose: the tap has to land before the arrival reaches 1, or
    // the test would prove nothing.
    ASSERT_LT(reveal->property("buttonsArrival").toDouble(), 1) << "the buttons are still on their way";
    game->Press("continue");
    game->Await("HH Start Bonus");
    game->Press("action");
    game->Await("Game");
    EXPECT_TRUE(game->Look().Shows("Level 2")) << "the tap is still obeyed";
}

TEST_F(WinScreen, AReplayEarnsNothingAndLeadsBackToTheCollection) {
    Launch();
    WinFirstLevel();
    AwaitButtons();
    game->Press("cancel");
    game->Await("Main Menu");
    ReplayFromCollection();
    AwaitButtons();
    // Gives late items time to appear before their absence is checked.
    game->Wait(4);
    for (const char* name : {"rewarded", "gift", "cancel", "mc_added"}) EXPECT_FALSE(game->Look().Find(name)) << name;
    EXPECT_EQ(Coins(), 205);
    game->Press("continue");
    game->Await("Collection");
}

// With no gift milestones there is no gift bar, and the offer that would follow it comes once the picture is in place.
TEST_F(WinScreen, WithoutGiftsTheStarterPackIsOfferedOnceAndItsLastChanceMayInterrupt) {
    Launch(RemoteEconomy({{"starter_pack_coins", 1500}, {"starter_pack_lives", 10}, {"starter_pack_time", 48}}));
    StartStarterPack();
    WinFirstLevel();
    game->Await("Starter Pack");
    EXPECT_TRUE(GameData::Instance().StarterPackOnWinScreenShown());
    game->Back();
    AwaitButtons();
    EXPECT_FALSE(game->Look().Find("gift"));

    game->Press("continue");
    BoardPlayer(*game).Solve();
    AwaitButtons();
    game->Wait(5);
    EXPECT_EQ(game->Look().Top(), "Win Screen") << "the pack is offered on one win only";

    game->Press("continue");
    game->Await("Game");
    // One second past the pack's end, while a level is open. The last chance has to wait for the
    // next win, where it opens on top of the win screen.
    game->SetDate(Economy().StarterPackEndsTime().AddSeconds(1));
    game->Wait(2);
    EXPECT_EQ(game->Look().Top(), "Game") << "a game is never interrupted";
    BoardPlayer(*game).Solve();
    game->Await("Starter Pack Last Chance", 15);
    EXPECT_TRUE(game->Look().screens.contains("Win Screen"));
}

TEST_F(WinScreen, AReplayStillOffersTheStarterPack) {
    Launch();
    WinFirstLevel();
    AwaitButtons();
    game->Press("cancel");
    game->Await("Main Menu");
    // Started after the first win, so that win cannot use up the offer the replay is meant to
    // bring.
    StartStarterPack();
    ReplayFromCollection();
    game->Await("Starter Pack", 15);
    EXPECT_EQ(Coins(), 205) << "the replay itself earns nothing";
    game->Back();
    game->Await("Win Screen");
    game->Press("continue");
    game->Await("Collection");
}

} // namespace
