/*
 * Follows happy hours, the rounds of bonus or unlimited lives, over several days of play. Each
 * test relaunches the game on chosen days with the same profile, so the visits build up the
 * history that decides whether a round is offered. AcceptRound then takes the offer through its
 * popup, and the tests compare the lives during the round with those after it.
 */
#include "economy/happy_hours/happy_hours.h"

#include "economy/economy_fixture.h"
#include "economy/happy_hours/bonus_hearts_controller.h"
#include "picture/picture_progress_data.h"

namespace {

struct HappyHoursTest : EconomyFixture {
    static IHhController& Controller() { return HappyHours::Controller(); }

    // Days count from noon on 26 December 2026.
    void LaunchOnDay(int day, const Json& config) { Launch(config, {.date = DateTime(2026, 12, 26, 12).AddDays(day)}); }

    // The popup promises the full "60m". The second waited at the end is why a running round shows
    // "59m" afterwards.
    void AcceptRound(const QString& popup) {
        Controller().ShowStartHhPopUp({});
        game->Await(popup);
        EXPECT_TRUE(game->Look().Shows("60m"));
        game->Press("action");
        EXPECT_TRUE(Controller().IsHhStarted());
        game->Wait(1);
    }

    // A regular player's configuration: one who needs to have played for a day only.
    static Json Regular(const char* group) {
        return {{"ab_groups", {{"ab_hh_session_old", group}}},
                {"remote", {{"hh_days_since_install", 1}, {"hh_last_days_count", 1}}}};
    }
};

TEST_F(HappyHoursTest, WithoutAGroupThereAreNone) {
    // Twenty days of absence bring no return round either, as the player is in no group.
    LaunchOnDay(0, Json::object());
    LaunchOnDay(20, Json::object());
    EXPECT_EQ(Controller().HappyHoursMode(), HhMode::Default);
    EXPECT_FALSE(Controller().CanStartHhEvent(HhType::Return));
}

TEST_F(HappyHoursTest, ARegularPlayerGetsARoundEveryFiveDaysForFifteen) {
    const Json config = Regular("ab_hh_session_old_bonus");
    // Each visit follows a launch on the day before, so the player counts as a recent one. Day 5
    // is three days after the round of day 2 and too early; day 8 is six days after it. Day 18 is
    // ten days after the last round but sixteen after the first, past the fifteen.
    const std::pair<int, bool> visits[] = {{0, false}, {2, true}, {5, false}, {8, true}, {18, false}};
    for (const auto& [day, offered] : visits) {
        if (day > 0) LaunchOnDay(day - 1, config);
        LaunchOnDay(day, config);
        GameData::Instance().StatsManager.OnLevelPassed();
        EXPECT_FALSE(Controller().CanStartHhEvent(HhType::Return));
        ASSERT_EQ(Controller().CanStartHhEvent(HhType::Session), offered) << "day " << day;
        if (offered) AcceptRound("HH Start Bonus");
        EXPECT_EQ(Controller().BonusLivesCountForNewGame(), offered ? 3 : 0);
    }
}

TEST_F(HappyHoursTest, UnlimitedLivesLastToTheEndOfTheRoundAndThenTheStoredOnesAreUsed) {
    const Json config = Regular("ab_hh_session_old_unlim");
    LaunchOnDay(0, config);
    LaunchOnDay(1, config);
    LaunchOnDay(2, config);
    // One stored life is enough to tell the two supplies apart: the five uses during the round
    // must leave it alone, and the first use afterwards must take it.
    GameData::Instance().SetBonusLives(1);
    AcceptRound("HH Start Unlim");

    PictureProgressData record;
    auto* hearts = Show<BonusHeartsController>("BonusHearts {}");
    hearts->Init(record);
    hearts->EnableBonusLives(true);
    for (int i = 0; i < 5; ++i) hearts->UseBonusLive();
    EXPECT_EQ(record.bonusLivesUsed, 5);
    EXPECT_TRUE(game->Look().Shows("59m"));

    // The finish date itself already counts as over. The controller says so at once; the hearts
    // are read after more than a second has passed.
    game->SetDate(Controller().HhLastRoundFinishDate());
    EXPECT_FALSE(Controller().IsHhStarted());
    game->Wait(1.1);
    EXPECT_EQ(hearts->BonusLives(), 1);
    hearts->UseBonusLive();
    EXPECT_FALSE(hearts->HasBonusLives());
    EXPECT_EQ(GameData::Instance().BonusLives(), 0);

    // The round ended unannounced; a later run says nothing of it.
    LaunchOnDay(3, config);
    Controller().TryShowFinishHhPopUp();
    EXPECT_FALSE(MenuController::Instance().IsScreenOpened("HH Over Unlim"));
}

} // namespace
