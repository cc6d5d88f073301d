/*
 * Tests InAppController in a running game: which economy it takes, when the starter pack is on
 * offer, and what it stores. The tests set level counts and preferences directly instead of
 * playing, then call the controller. They relaunch where stored data or a configuration has to be
 * read anew.
 */
#include <climits>

#include "economy/economy_fixture.h"
#include "store/prefs.h"
#include "support/test_bridges.h"

namespace {

using State = InAppController::StarterPackState;
using InAppControllerTest = EconomyFixture;

TEST_F(InAppControllerTest, AMalformedRemoteEconomyGivesTheWholeDefault) {
    // The start coins are valid on their own, yet the bad hint price discards them too, so the
    // player gets the default 200 and not 7.
    Launch(RemoteEconomy({{"start_coins", 7}, {"hint_price", "cheap"}}));
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Economy().Balance().BankPacks.size(), 6);
    // Level 50 is no milestone of its own: it lies one step of 20 after 30 and repeats that gift.
    for (const auto& [levels, gift] : {std::pair{4, 0}, {5, 10}, {15, 20}, {30, 50}, {50, 50}}) {
        SetLevelsFinished(levels);
        EXPECT_EQ(Economy().CoinsForPassedLevels(), gift);
    }

    Launch(RemoteEconomy({{"start_coins", 7}, {"hint_price", 3}}));
    EXPECT_EQ(Economy().Balance().Economics.HintPrice, 3);
    EXPECT_EQ(Coins(), 200) << "start coins come once";
}

TEST_F(InAppControllerTest, TheStarterPackNeedsItsGroupAndTenLevelsAndSurvivesARestart) {
    Launch();
    SetLevelsFinished(10);
    Economy().OnLevelPassed();
    // Taken at the win that has the levels but not the group. The end read later equals it, so the
    // 48 hours run from this win and not from joining the group.
    const DateTime end = Time::Now().AddHours(48);
    EXPECT_EQ(Economy().CurrentStarterPackState(), State::NotAvailable);
    JoinStarterPackGroup();
    SetLevelsFinished(9);
    EXPECT_EQ(Economy().CurrentStarterPackState(), State::NotAvailable);
    SetLevelsFinished(11);

    // A minute before the end, one more passed level must not start the 48 hours again.
    Launch(Json::object(), {.date = end.AddMinutes(-1)});
    Economy().OnLevelPassed();
    EXPECT_EQ(Economy().StarterPackEndsTime(), end);
    // The end is exclusive: at that very moment the offer is in its last chance and has no end
    // time any more.
    game->SetDate(end);
    EXPECT_EQ(Economy().CurrentStarterPackState(), State::LastChance);
    EXPECT_EQ(Economy().StarterPackEndsTime(), DateTime::Min());
    EXPECT_TRUE(Economy().OnStarterPackPurchased());
    EXPECT_FALSE(Economy().OnStarterPackPurchased());
    // The 200 start coins and 1500 from the pack, paid once although the purchase was reported
    // twice.
    EXPECT_EQ(Coins(), 1700);
    EXPECT_EQ(GameData::Instance().BonusLives(), 10);
}

TEST_F(InAppControllerTest, WildNumbersSaturate) {
    // A hugely negative duration puts the end in the past and a huge one keeps the offer open;
    // neither may wrap round.
    for (const auto& [hours, state] : {std::pair{-1e30, State::LastChance}, {1e30, State::Available}}) {
        Launch(RemoteEconomy(
            {{"starter_pack_time", hours}, {"starter_pack_coins", INT_MAX}, {"starter_pack_lives", INT_MAX}}));
        StartStarterPack();
        EXPECT_EQ(Economy().CurrentStarterPackState(), state);
    }
    // With 5 already there, adding INT_MAX would overflow an int, so both sums must stop at the
    // maximum.
    GameData::Instance().SetCoinsAmount(5);
    GameData::Instance().SetBonusLives(5);
    Economy().OnStarterPackPurchased();
    EXPECT_EQ(Coins(), INT_MAX);
    EXPECT_EQ(GameData::Instance().BonusLives(), INT_MAX);
}

TEST_F(InAppControllerTest, TheStoreKeepsItsFormatAndShrugsOffDamage) {
    Launch();
    for (const char* damage :
         {"{broken", R"({"sp_purchased":1})", R"({"sp_purchased":"maybe","free_hints_time":"7"})"}) {
        Prefs::Instance().SetString("IN_APP_DATA", damage);
        // The watch exists before the launch, so complaints made while the stored text is read are
        // counted.
        ErrorWatch log;
        Launch();
        StartStarterPack();
        EXPECT_EQ(Economy().CurrentStarterPackState(), State::Available) << damage;
        EXPECT_TRUE(Economy().OnFreeCoinsPurchased()) << damage;
        EXPECT_GT(log.Count("IN_APP_DATA"), 0) << damage;
    }
    const Json stored = *Prefs::Instance().GetJson("IN_APP_DATA");
    // Values are stored as text. The count is 1 because each damaged store was replaced by a blank
    // one. The time is a JSON string inside a string, hence the extra quote, and is cut to
    // midnight.
    EXPECT_EQ(stored.at("free_hints_shown_amount"), "1");
    EXPECT_THAT(stored.at("free_hints_time").get<std::string>(), testing::StartsWith("\"2026-12-26T00:00:00"));
}

} // namespace
