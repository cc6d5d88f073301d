/*
 * Shows single economy widgets in a launched game and checks their timing, text and signals. The
 * fixture strings the signals together in heard, so one comparison covers which of them came, in
 * what order and how often. Many waits are placed just before and just after the moment at which
 * something is due.
 */
#include "economy/ads/ads_badge_demo.h"
#include "economy/ads/ads_button.h"
#include "economy/coins/coins_counter.h"
#include "economy/coins/present_controller.h"
#include "economy/economy_fixture.h"
#include "economy/happy_hours/happy_counter.h"
#include "native/ads_manager_pelmo.h"
#include "ui/widgets/seasonal_event_text_countdown.h"
#include "ui/widgets/time_span_text.h"

namespace {

struct EconomyWidgets : EconomyFixture {
    AdsButton* ShowAdsButton(bool checkRemoveAds = false) {
        auto* button = Show<AdsButton>("RewardedButton {}");
        button->Activate("bank", checkRemoveAds);
        button->OnAdStateUpdated.Connect(button, [button] { button->SetupActionButton("Get"); });
        button->OnAdShown.Connect(button, [this] { heard += "shown"; });
        button->OnTimerFinished.Connect(button, [this] { heard += "timer"; });
        button->OnAdFailed.Connect(button, [this] { heard += "failed"; });
        game->Wait(0.1);
        return button;
    }

    QString heard;
};

TEST_F(EconomyWidgets, TimeSpansBorrowFromTheHigherUnit) {
    Launch();
    // An exact multiple leaves a full unit in the lower place: 3600 s is 60m 0s and 7200 s is 1h
    // 60m, while 9000 s is plainly 2h 30m. Times below zero read as zero. The short view keeps the
    // leading unit and falls back to seconds while the minutes are 0.
    const std::tuple<double, QString, QString> cases[] = {
        {-5, "0m 0s", "0s"},       {59, "0m 59s", "59s"},    {61, "1m 1s", "1m"},
        {3600, "60m 0s", "60m"},   {7200, "1h 60m", "1h"},   {9000, "2h 30m", "2h"},
        {86400, "23h 60m", "23h"}, {172800, "1d 24h", "1d"}, {90000, "1d 1h", "1d"}};
    for (const auto& [seconds, longView, shortView] : cases) {
        EXPECT_EQ(TimeSpanToString(TimeSpan::FromSeconds(seconds), false), longView);
        EXPECT_EQ(TimeSpanToString(TimeSpan::FromSeconds(seconds), true), shortView);
    }
}

TEST_F(EconomyWidgets, ACountdownTicksWhileShownAndFinishesOnce) {
    Launch();
    auto* countdown = Show<SeasonalEventTextCountdown>("CountdownLabel {}");
    // After 2.2 s there are 2.3 s left, shown as 2. The end then passes while the label is hidden
    // and is reported only once it shows again; the last 3 s would reveal a repeated signal.
    countdown->UpdateManualTime(Time::Now().AddSeconds(4.5));
    countdown->OnTimerFinished.Connect(countdown, [this] { heard += "up"; });
    game->Wait(2.2);
    EXPECT_EQ(countdown->Text(), "0m 2s");
    countdown->setVisible(false);
    game->Wait(5);
    EXPECT_EQ(heard, "");
    countdown->setVisible(true);
    game->Wait(3);
    EXPECT_EQ(heard, "up");
}

TEST_F(EconomyWidgets, WithoutAVideoTheButtonRewardsAfterSevenSeconds) {
    Launch({{"ads", "none"}});
    AdsButton* button = ShowAdsButton();
    game->Press("rewarded");
    game->Wait(0.5);
    EXPECT_TRUE(game->Look().Shows("7"));
    EXPECT_FALSE(game->Look().Find("rewarded")->tappable);
    // 0.5 + 6.3 = 6.8 s is still inside the seven seconds; the next 0.4 s takes it to 7.2.
    game->Wait(6.3);
    EXPECT_EQ(heard, "");
    game->Wait(0.4);
    EXPECT_EQ(heard, "timer");
    EXPECT_EQ(button->State(), AdsButton::RewardedState::Available);
}

TEST_F(EconomyWidgets, AVideoThatArrivesLatePlaysByItselfAndLeavesTheButtonAlive) {
    Launch();
    AdsButton* button = ShowAdsButton();
    AdsManagerPelmo::Ads()->DbgBrokenRewarded = true;
    game->Press("rewarded");
    game->Wait(2);
    // Two seconds in, the seven-second countdown has not run out. The video that can now load must
    // end it, or "timer" would be heard as well.
    AdsManagerPelmo::Ads()->DbgBrokenRewarded = false;
    game->Await("Advertisement");
    game->Wait(10);
    EXPECT_EQ(heard, "shown");
    EXPECT_EQ(button->State(), AdsButton::RewardedState::Available);
}

TEST_F(EconomyWidgets, AVideoClosedEarlyFailsOnceAndTheNextTapTriesAgain) {
    Launch();
    ShowAdsButton();
    game->Press("rewarded");
    game->Await("Advertisement");
    game->Press("cancel");
    // This outlasts the seven-second countdown, which would add "timer" if the closed video had
    // started one.
    game->Wait(8);
    EXPECT_EQ(heard, "failed") << "no countdown follows";
    game->Press("rewarded");
    game->Await("Advertisement");
    game->Wait(10);
    EXPECT_EQ(heard, "failedshown");
}

TEST_F(EconomyWidgets, OfflineTheButtonWorksOnlyForAPlayerWithoutAds) {
    Launch({{"online", false}});
    ShowAdsButton(true);
    EXPECT_FALSE(game->Look().Find("rewarded")->tappable);
    // The game stays offline and only this flag changes. The press is then answered at once, with
    // no video to wait for.
    Marketing::Instance().SetIsAdsRemoved(true);
    game->Wait(1);
    game->Press("rewarded");
    EXPECT_EQ(heard, "shown");
}

TEST_F(EconomyWidgets, TheCounterCountsGainsAndDropsAtOnce) {
    Launch();
    auto* counter = Show<CoinsCounter>("CoinsPill { isAutoUpdate: true }");
    GameData::Instance().SetCoinsAmount(300);
    game->Wait(0.3);
    // The rise is still under way after 0.3 s. The drop must stop it too, or the old count would
    // move the number away from 50 during the second that follows.
    EXPECT_THAT(counter->Coins(), testing::AllOf(testing::Gt(200), testing::Lt(300)));
    GameData::Instance().SetCoinsAmount(50);
    EXPECT_EQ(counter->Coins(), 50);
    game->Wait(1);
    EXPECT_EQ(counter->Coins(), 50);

    // The refused press goes first, since the accepted one leaves the bank open.
    for (const bool interactable : {false, true}) {
        counter->Interactable = interactable;
        game->Press("coins");
        EXPECT_EQ(MenuController::Instance().IsScreenOpened("Bank"), interactable);
    }
}

TEST_F(EconomyWidgets, TheHappyBadgeCountsCoinsAndChangesItsColours) {
    Launch();
    auto* badge = Show<HappyCounter>("HappyBadge {}");
    badge->UpdateCoinsAmount();
    // The colours change in mid-count to show that the count carries on: below 200 after 0.15 s,
    // at 200 after 0.65 s.
    badge->SetupColors(HappyCounter::ColorsScheme::Transparent);
    game->Wait(0.15);
    EXPECT_LT(badge->Coins(), 200);
    game->Wait(0.5);
    EXPECT_EQ(badge->Coins(), 200);
    EXPECT_EQ(badge->property("textColor").value<QColor>(), QColor(Qt::white));
}

TEST_F(EconomyWidgets, TheGiftBarWaitsToBePlayed) {
    Launch();
    auto* bar = Show<PresentController>("GiftBar { y: 500 }");
    bar->OnAnimationFinished.Connect(bar, [this] { heard += "done"; });
    EXPECT_FALSE(bar->ActivateIfReady());
    // Before Setup there is nothing to activate, and Setup by itself starts nothing, however long
    // one waits. The 3 and 5 come back as the progress 3/5 and as 5 - 3 = 2 levels to go.
    bar->Setup(2, 3, 5);
    game->Wait(3);
    EXPECT_FALSE(game->Look().Find("gift"));
    EXPECT_TRUE(bar->ActivateIfReady());
    game->Wait(2.1);
    EXPECT_EQ(heard, "done");
    EXPECT_TRUE(game->Look().Shows("3/5"));
    game->Press("gift");
    game->Wait(0.5);
    EXPECT_TRUE(game->Look().Shows("Levels to the next gift: 2"));
}

TEST_F(EconomyWidgets, TheBadgeDemoPausesAndResumes) {
    Launch();
    Show<AdsBadgeDemo>("AdsBadgeDemoPanel {}");
    // One button serves both directions, so it is pressed twice and the caption is checked after
    // each press.
    for (const char* caption : {"Pause", "Unpause"}) {
        game->Press("pause");
        EXPECT_TRUE(game->Look().Shows(caption));
    }
}

} // namespace
