/*
 * Buys and claims through the shop screens of a launched game and checks the coins, the rows left
 * on offer and the buttons that still work. The tests set up the economy at launch, open a screen,
 * take something and let the fixture claim the reward. Some also move the date and emit
 * OnSessionStarted, the signal on which the bank rebuilds its rows.
 */
#include "economy/coins/coin_heap.h"
#include "economy/economy_fixture.h"
#include "economy/shop/menu_bank.h"
#include "economy/shop/starter_pack.h"
#include "native/app_events.h"

namespace {

using ShopTest = EconomyFixture;

TEST(CoinHeap, GrowsWithTheCoins) {
    // Upper bounds are inclusive: 75 coins still give heap 1, 76 give heap 2. Zero has a heap of
    // its own, while a negative amount gets heap 1.
    for (const auto& [coins, size] : {std::pair{0, 0}, {-5, 1}, {75, 1}, {76, 2}, {2400, 2}, {70000, 6}, {70001, 7}}) {
        EXPECT_EQ(CoinHeap(coins), Format("economy/heap_{0}", size));
    }
}

TEST_F(ShopTest, ANewSessionRebuildsTheRowsForTheNewDay) {
    Launch(RemoteEconomy({{"bank_free_limit", 1}, {"bank_pack1_coins", 500}}));
    Open("Bank");
    // The next day comes first because it brings back the row that the second pass presses. With 0
    // days the limit of 1 stays used up, so the expected number of rows equals days.
    for (const int days : {1, 0}) {
        game->Press("rewarded");
        Claim("Bank");
        EXPECT_FALSE(game->Look().Find("rewarded"));
        game->SetDate(Time::Now().AddDays(days));
        AppEvents::Instance().OnSessionStarted.Emit();
        game->Wait(0.1);
        EXPECT_EQ(game->Look().FindAll("rewarded").size(), days);
        EXPECT_EQ(game->Look().FindAll("buy").size(), 1);
    }
    EXPECT_EQ(Coins(), 50);
}

TEST_F(ShopTest, ANewSessionDuringTheVideoDoesNotCostItsReward) {
    Launch();
    Open("Bank");
    game->Press("rewarded");
    game->Await("Advertisement");
    // The session starts while a row still waits for its video, so the reward must not depend on
    // that row surviving the rebuild.
    AppEvents::Instance().OnSessionStarted.Emit();
    Claim("Bank");
    EXPECT_EQ(Coins(), 225);
}

TEST_F(ShopTest, APackThatPromisesNoAdsRemovesThemAndThenHasNothingToGive) {
    Launch(RemoteEconomy({{"bank_pack1_coins", 2500}, {"bank_pack1_ads", 1}, {"bank_pack2_ads", 1}}));
    Open("Bank");
    EXPECT_TRUE(game->Look().Shows("2,500 coins"));
    EXPECT_TRUE(game->Look().Shows("+ No ads"));
    game->Press("buy");
    game->Await("InAppPurchasedReward");
    EXPECT_TRUE(game->Look().Shows("+2500"));
    EXPECT_TRUE(game->Look().Find("bank_bundle_remove_ads"));
    game->Back();
    game->Await("Bank");
    EXPECT_TRUE(Marketing::Instance().IsAdsRemoved());
    EXPECT_FALSE(game->Look().Shows("+ No ads"));

    // The pack of no coins has nothing left to give, and says so.
    const auto buttons = game->Look().FindAll("buy");
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons[0].tappable);
    EXPECT_FALSE(buttons[1].tappable);
    game->Tap(buttons[1].rect.center());
    game->Wait(1);
    EXPECT_EQ(game->Look().Top(), "Bank");
    EXPECT_EQ(Coins(), 2500);
}

TEST_F(ShopTest, TheTimedOfferLeavesAtItsEndOrWhenTaken) {
    Launch();
    StartStarterPack();
    Open("Bank");
    EXPECT_TRUE(game->Look().Shows("1d 23h"));
    game->SetDate(Economy().StarterPackEndsTime());
    game->Wait(1.1);
    EXPECT_FALSE(game->Look().Find("starter_pack_title"));

    // An hour before its end the offer is valid again, so the same launch can also test taking it.
    game->SetDate(Time::Now().AddHours(-1));
    AppEvents::Instance().OnSessionStarted.Emit();
    game->Wait(0.1);
    game->Tap(game->Look().Find("buy")->rect.center());
    Claim("Bank");
    EXPECT_FALSE(game->Look().Find("starter_pack_title"));
    EXPECT_EQ(Coins(), 1700);
}

TEST_F(ShopTest, NothingCanBeTakenWhileAnOfferIsProcessed) {
    Launch();
    StartStarterPack();
    const auto expectLocked = [&](const QString& screen, const std::function<void(MenuScreen*, bool)>& process) {
        Open(screen);
        // The position is kept from before the lock, so both taps hit the same point. The first
        // must leave the coins alone and the second must change them, which shows that the locked
        // tap was aimed at a working button.
        const QPointF buy = game->Look().Find("buy")->rect.center();
        const int coins = Coins();
        for (const bool on : {true, false}) {
            process(MenuController::Instance().CurrentScreen(), on);
            game->Tap(buy);
            EXPECT_EQ(Coins() == coins, on) << qPrintable(screen);
        }
        Claim(screen == "Bank" ? "Bank" : "Main Menu");
    };
    // qobject_cast gives null for a screen of another class, so Open must have made the right one
    // current before this runs.
    expectLocked("Starter Pack", [](MenuScreen* s, bool on) { qobject_cast<StarterPack*>(s)->OnStateChanged(on); });
    expectLocked("Bank", [](MenuScreen* s, bool on) { qobject_cast<MenuBank*>(s)->SetOperationIsProcessing(on); });
}

} // namespace
