// The economy as a player meets it: from the start screen, by taps alone.

#include "economy/economy_fixture.h"
#include "engine/items/tappable.h"
#include "screens/game/menu_game.h"
#include "support/board_player.h"
#include "support/host_watch.h"
#include "support/printers.h"

namespace {

// Adds a player's actions to the fixture. Each helper expects the game to be on the screen where
// its action is possible, and most wait for the screen that follows, so calls have to come in the
// order a player would go.
struct EconomyJourney : EconomyFixture {
    // Returns without waiting for the board, because an advertisement may come first.
    void Play() {
        game->Await("Main Menu");
        game->Press("play");
    }

    // Solves the board and waits for `screen`, which the win leads to.
    void Win(const QString& screen = "Win Screen") {
        BoardPlayer(*game).Solve();
        game->Await(screen, 20);
    }

    // Each of these wins must lead straight to the win screen. A level that brings a gift or an
    // offer needs Win with that screen's name.
    void WinAndGoOn(int levels) {
        for (int i = 0; i < levels; ++i) {
            Win();
            game->Press("continue");
            game->Await("Game");
        }
    }

    void MakeMistakes(int count) {
        BoardPlayer player(*game);
        for (int i = 0; i < count; ++i) player.MakeMistake();
    }

    // Takes a cell whose mark is still missing, so that the hint has something to reveal. The
    // button toggles hint mode, which can still be on from before; pressing it then would turn it
    // off.
    void UseHint() {
        BoardPlayer player(*game);
        const QPoint cell = player.MissingMarks().front().cell;
        if (!Controller().Hints().IsHintMode()) game->Press("hint");
        player.TapCell(cell);
        game->Wait(1);
    }

    // Time passes with the game in the background.
    void StayAway(TimeSpan away) {
        // The date moves while the game is out of focus, so the game meets the new time on its
        // return.
        game->Focus(false);
        game->SetDate(Time::Now() + away);
        game->Focus(true);
        game->Wait(2);
        DismissEventNews();
    }

    // The game screen has to be active, as the cast result is used unchecked.
    static GameController& Controller() {
        return qobject_cast<MenuGame*>(MenuController::Instance().GetActiveScreen("Game"))->Game();
    }

    // The hearts of the current board, not the bonus lives that GameData stores.
    static int Hearts() { return Controller().Data().liveBalance; }

    // The balance is as expected, and the reported changes add up to it.
    void ExpectBalance(int expected) {
        // Sums the changes over all events of the profile, earlier launches included, so the 200
        // start coins are part of it. A change that went unreported shows up as a difference
        // between the two checks.
        int reported = 0;
        for (const Json& event : profile.Events("g_coins_balance"))
            reported += event.at("coins").get<QString>().toInt();
        EXPECT_EQ(Coins(), expected);
        EXPECT_EQ(reported, expected);
    }

    // Searches the item itself and then its visual children, depth first, and returns the first
    // match or null.
    static const QQuickItem* Named(const QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (const QQuickItem* child : item->childItems()) {
            if (const QQuickItem* found = Named(child, name)) return found;
        }
        return nullptr;
    }

    // Where the coin counter of that screen stands, sideways, and how large it is.
    static QRectF CounterOn(const QString& screen) {
        const QQuickItem* counter = Named(MenuController::Instance().GetActiveScreen(screen), "coins");
        if (!counter) return {};
        const QRectF rect = counter->mapRectToScene(counter->boundingRect());
        // The vertical position is left out as 0, so counters at different heights still compare
        // equal.
        return {rect.x(), 0, rect.width(), rect.height()};
    }

    // An event that never came gives an empty object, so that reading a member with a fallback
    // fails the comparison instead of throwing.
    Json Last(const QString& event) const {
        const auto events = profile.Events(event);
        return events.empty() ? Json::object() : events.back();
    }

    // Wins the tenth level, which starts the offer.
    void ReachStarterPack() {
        // From 8 levels, the first win makes nine and goes on as usual; the second makes ten and
        // leads to the offer.
        Launch();
        JoinStarterPackGroup();
        SetLevelsFinished(8);
        Play();
        WinAndGoOn(1);
        Win("Starter Pack");
        EXPECT_EQ(Last("g_starter_pack").value("type", ""), "first_view");
    }
};

TEST_F(EconomyJourney, TheFifthWinBringsAGiftThatAVideoDoubles) {
    Launch();
    ExpectBalance(200);
    Play();
    WinAndGoOn(3);
    // Each win pays 5, so three of them turn 200 into 215.
    ExpectBalance(215);
    Win();
    game->Press("rewarded");
    game->Await("Game");
    // The fourth win paid 5 and its video 15 more: 215 + 20 = 235.
    ExpectBalance(235);

    Win("PassedLevelsReward");
    game->Wait(2);
    EXPECT_TRUE(game->Look().Shows("+10"));
    // The gift of 10 is paid as soon as it is shown, on top of the 5 for the win: 235 + 15 = 250.
    ExpectBalance(250);
    // The gift flies into a counter that covers the win screen's, and that does not lead to the shop.
    EXPECT_EQ(CounterOn("PassedLevelsReward"), CounterOn("Win Screen"));
    const auto* counter =
        qobject_cast<const Tappable*>(Named(MenuController::Instance().GetActiveScreen("PassedLevelsReward"), "coins"));
    ASSERT_TRUE(counter);
    EXPECT_FALSE(counter->IsInteractable());
    game->Press("rewarded");
    game->Await("Advertisement");
    game->Await("PassedLevelsReward");
    game->Wait(1);
    EXPECT_TRUE(game->Look().Shows("+20"));
    // The button is gone after the video, so a gift is doubled once at most.
    EXPECT_FALSE(game->Look().Find("rewarded"));
    game->Press("action");
    game->Await("Win Screen");
    EXPECT_TRUE(game->Look().Shows("260"));
    // The event names the whole doubled gift, while the balance grows just by the 10 that the
    // video added.
    EXPECT_EQ(Last("gift_pass_levels_action_getit").value("coins", ""), "20");
    ExpectBalance(260);
}

TEST_F(EconomyJourney, AGiftThatAReplayReachesComesWithTheNextWinAndOnlyOnce) {
    Launch();
    SetLevelsFinished(3);
    Play();
    Win();
    // Leaves the win screen, finds the solved picture in the collection and starts it again.
    for (const char* control : {"cancel", "tab_collection", "picture", "action"}) game->Press(control);
    Win();
    // The replay counts as the fifth level but pays nothing: 205 is the 200 at the start and 5 for
    // the first win.
    ASSERT_EQ(Marketing::Instance().LevelsFinished(), 5);
    ExpectBalance(205);

    // The restart shows that the gift still owed is not lost with the running game.
    Relaunch();
    Play();
    Win("PassedLevelsReward");
    game->Wait(2);
    EXPECT_TRUE(game->Look().Shows("+10"));
    // The sixth level pays its 5 and the overdue gift of 10: 205 + 15 = 220. The win after it pays
    // 5 alone.
    ExpectBalance(220);
    game->Press("cancel");
    // The number has counted down before the last coin lands; an emptied "+0" is not left on show.
    game->Wait(1);
    EXPECT_EQ(game->Look().Top(), "PassedLevelsReward");
    EXPECT_FALSE(game->Look().Shows("+0"));
    game->Press("continue");
    Win();
    ExpectBalance(225);
}

TEST_F(EconomyJourney, CoinsBuyHintsAndLivesAndTooFewOpenTheShop) {
    Launch();
    // Without free hints the first one has to be bought, for 50 coins.
    GameData::Instance().SetBonusHints(0);
    Play();
    UseHint();
    ExpectBalance(150);
    // Leaves hint mode, so that the taps that follow are mistakes and not hints.
    game->Press("hint");

    MakeMistakes(3);
    game->Await("No Lives");
    game->Press("buy");
    game->Await("Game");
    EXPECT_EQ(Hearts(), 3);
    // A new set of three lives costs 90: 150 - 90 = 60.
    ExpectBalance(60);

    UseHint();
    ExpectBalance(10);
    // The 10 coins left do not cover a hint, so the tap opens the shop. A video there brings 25.
    UseHint();
    game->Await("Bank");
    game->Press("rewarded");
    Claim("Bank");
    ExpectBalance(35);
    game->Press("back");
    game->Await("Game");
    // Hint mode may have outlasted the visit to the shop, and the mistakes need it off.
    if (Controller().Hints().IsHintMode()) game->Press("hint");

    MakeMistakes(3);
    game->Await("No Lives");
    // 35 coins are short of 90, so this purchase leads to the shop as well. The pack's 500 make
    // 535, and the lives then leave 445.
    game->Press("buy");
    game->Await("Bank");
    game->Press("buy");
    Claim("Bank");
    // The shop was opened over the lost game, so going back must show No Lives again, with its
    // counter brought up to date.
    game->Back();
    game->Await("No Lives");
    game->Wait(1);
    EXPECT_TRUE(game->Look().Shows("535"));
    game->Press("buy");
    game->Await("Game");
    ExpectBalance(445);
}

TEST_F(EconomyJourney, TwoFreeVideosADay) {
    Launch();
    const auto openShop = [&] {
        game->Await("Main Menu");
        game->Press("coins");
        game->Await("Bank");
    };
    openShop();
    game->Press("rewarded");
    game->Await("Advertisement");
    // A video broken off pays nothing and does not count towards the two a day, as two paid ones
    // follow.
    game->Press("cancel");
    game->Await("Bank");
    ExpectBalance(200);

    for (const int balance : {225, 250}) {
        game->Press("rewarded");
        Claim("Bank");
        EXPECT_TRUE(game->Look().Shows(QString::number(balance)));
        ExpectBalance(balance);
    }
    EXPECT_FALSE(game->Look().Find("rewarded"));

    // The hours add up: after eleven it is still the same day, and one more passes midnight. The
    // limit goes by the calendar day, not by 24 hours since the last video.
    for (const auto& [hours, offered] : {std::pair{11, false}, {1, true}}) {
        Relaunch(Time::Now().AddHours(hours));
        openShop();
        EXPECT_EQ(game->Look().Find("rewarded") != nullptr, offered);
    }
}

TEST_F(EconomyJourney, TheStarterPackIsOfferedAtTheTenthWinAndTakenFromItsBanner) {
    ReachStarterPack();
    game->Press("cancel");
    game->Await("Win Screen");
    game->Press("cancel");
    game->Await("Main Menu");
    game->Wait(2);
    game->Press("banner_pack");
    game->Await("Starter Pack");
    game->Press("buy");
    Claim("Main Menu");
    game->Wait(2);
    EXPECT_FALSE(game->Look().Find("banner_pack"));
    // 200 at the start, 5 for each of two wins and 1500 from the pack.
    EXPECT_TRUE(game->Look().Shows("1710"));
    EXPECT_EQ(Last("g_coins_balance").value("placement", ""), "popup_starter_pack");
    EXPECT_EQ(Last("g_coins_balance").value("offer", ""), "default") << "a bought pack is on offer no more";
    ExpectBalance(1710);

    Play();
    // The mistake takes one of the pack's ten bonus lives and leaves the three hearts whole.
    MakeMistakes(1);
    EXPECT_EQ(game->Look().Find("bonus_lives")->text, "9");
    EXPECT_EQ(Hearts(), 3);
}

TEST_F(EconomyJourney, TheLastChanceComesBackUntilItIsTurnedDown) {
    ReachStarterPack();
    StayAway(TimeSpan::FromHours(48));
    game->Await("Starter Pack Last Chance");
    // Going back closes the popup without an answer, so it returns at the next start. Cancel is
    // the answer that ends the offer for good.
    game->Back();
    game->Wait(3);
    EXPECT_EQ(game->Look().Top(), "Main Menu");

    Relaunch();
    game->Await("Starter Pack Last Chance");
    game->Press("cancel");
    EXPECT_EQ(Last("g_starter_pack_action_cancel").value("type", ""), "last_chance");
    Relaunch();
    game->Wait(3);
    EXPECT_EQ(game->Look().Top(), "Main Menu");
    ExpectBalance(210);
}

TEST_F(EconomyJourney, TheLastChanceCanBeTaken) {
    ReachStarterPack();
    // Three days are more than the 48 hours of the offer, so the game starts straight into the
    // last chance.
    Relaunch(Time::Now().AddDays(3));
    game->Await("Starter Pack Last Chance");
    game->Press("buy");
    Claim("Main Menu");
    EXPECT_EQ(Last("g_coins_balance").value("placement", ""), "lastchance_popup_starter_pack");
    ExpectBalance(1710);
}

TEST_F(EconomyJourney, EightDaysAwayEarnAnHourOfBonusLives) {
    Launch({{"ab_groups", {{"ab_hh_return_old", "ab_hh_return_old_bonus"}}}});
    GameData::Instance().SetBonusLives(5);
    StayAway(TimeSpan::FromDays(8));
    game->Await("HH Start Back Bonus");
    EXPECT_TRUE(game->Look().Shows("+3"));
    game->Press("action");
    // Noted right after accepting, as the round's hour starts here and its end is worked out from
    // this below.
    const DateTime start = Time::Now();
    game->Await("Main Menu");
    game->Wait(1);
    EXPECT_TRUE(game->Look().Shows("59m"));

    Play();
    // The round's three bonus lives absorb the first three mistakes, so the fourth is the first to
    // cost a heart.
    MakeMistakes(3);
    EXPECT_EQ(Hearts(), 3);
    MakeMistakes(1);
    EXPECT_EQ(Hearts(), 2);
    EXPECT_EQ(GameData::Instance().BonusLives(), 5) << "the stored lives wait for the round's end";
    game->Press("back");
    game->Await("Main Menu");

    // Four seconds before the end the menu still stays clear for three; the closing popup must
    // then come by itself, without a restart.
    game->SetDate(start.AddMinutes(60).AddSeconds(-4));
    game->Wait(3);
    EXPECT_EQ(game->Look().Top(), "Main Menu");
    game->Await("HH Over Bonus", 4);
    game->Press("action");
    game->Wait(3);
    EXPECT_EQ(game->Look().Top(), "Main Menu");
    EXPECT_FALSE(game->Look().Find("happy_timer"));
}

TEST_F(EconomyJourney, ARegularPlayerIsOfferedHappyHoursOnTheWinScreenAndMayDecline) {
    Launch({{"ab_groups", {{"ab_hh_session_old", "ab_hh_session_old_unlim"}}}});
    // One launch on each of eight days makes a regular player, since this configuration does not
    // lower the number of days needed.
    for (int day = 0; day < 8; ++day) Relaunch(Time::Now().AddDays(1));
    Play();
    // After the refusal a mistake costs a heart, 3 to 2, and the offer returns with the next win.
    // Once accepted, lives are unlimited and the hearts stay at 3.
    for (const auto& [answer, hearts] : {std::pair{"cancel", 2}, {"action", 3}}) {
        Win("HH Start Unlim");
        game->Press(answer);
        game->Await("Win Screen");
        game->Press("continue");
        game->Await("Game");
        MakeMistakes(1);
        EXPECT_EQ(Hearts(), hearts);
    }
}

TEST_F(EconomyJourney, RemoteConfigurationTurnsOnEitherRateScreen) {
    const std::tuple<const char*, const char*, const char*> screens[] = {
        {"custom_rate_dialog", "Android Rate", "rate_stars_choose"},
        {"custom_rate_dialog_simple", "Simple Rate", "rateus_custom_close"}};
    for (const auto& [config, screen, event] : screens) {
        // Both rounds use the same profile: the second configuration replaces the first, and each
        // screen reports an event of its own, so each is counted once.
        Launch({{"remote", {{"rate_module_logic", 0}, {config, {{"enabled", 1}, {"interval", 1}}}}}});
        Play();
        Win(screen);
        game->Press("cancel");
        EXPECT_EQ(profile.Events(event).size(), 1);
        game->Await("Win Screen");
        game->Press("continue");
        game->Await("Game");
    }
}

TEST_F(EconomyJourney, WithAllAdsOnTheGameGoesOnAfterEach) {
    // Looks at the stage's direct children, where the banner stands beside the screens and not
    // inside one.
    const auto bannerShows = [] {
        return std::ranges::any_of(GameWindow::Instance().Stage()->childItems(),
                                   [](const QQuickItem* item) { return item->objectName() == "Banner"; });
    };
    // Besides the ad itself, this checks that the banner shows on the board and on no other screen
    // that follows an ad.
    const auto afterAnAd = [&](const QString& screen) {
        game->Await("Advertisement");
        game->Await(screen);
        EXPECT_EQ(bannerShows(), screen == "Game") << screen.toStdString();
    };
    Launch({{"ads", "all"}});
    HostWatch host;
    EXPECT_FALSE(bannerShows());
    Play();
    // The first level passes without an interstitial; the list of placements at the end starts
    // with the second win.
    WinAndGoOn(1);
    EXPECT_TRUE(bannerShows());

    BoardPlayer(*game).Solve();
    afterAnAd("Win Screen");
    game->Press("continue");
    afterAnAd("Game");
    // One mark leaves a board in progress, so pressing play later continues it and reports
    // "game_continue".
    BoardPlayer(*game).MarkSome(1);
    game->Press("back");
    afterAnAd("Main Menu");
    Play();
    afterAnAd("Game");
    MakeMistakes(3);
    game->Await("No Lives");
    // Turning the purchase down restarts the board after an ad, with all three hearts.
    game->Press("cancel");
    afterAnAd("Game");
    EXPECT_EQ(Hearts(), 3);

    // The video for the bonus coins stands in for the interstitial before the next level.
    BoardPlayer(*game).Solve();
    afterAnAd("Win Screen");
    game->Press("rewarded");
    afterAnAd("Game");
    game->Wait(1);
    EXPECT_EQ(game->Look().Top(), "Game");

    // Six interstitials in the order of the steps above. No "game_win_start" follows the last win,
    // because the rewarded video took its place.
    QStringList placements;
    for (const NativeValue& placement : host.calls["ShowInterstitial"]) placements << std::get<QString>(placement);
    EXPECT_EQ(placements, QStringList({"game_win", "game_win_start", "game_back", "game_continue", "game_fail_restart",
                                       "game_win"}));
}

} // namespace
