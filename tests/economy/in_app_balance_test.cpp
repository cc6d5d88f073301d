/*
 * Tests how an economy configuration is parsed and how gifts for passed levels are worked out from
 * it. The Economy helper patches a minimal valid object and passes it on as text, so each test
 * names just what differs. Parsing is all or nothing: it gives a complete balance or none.
 */
#include "economy/in_app_balance.h"

#include <climits>

#include "base/json.h"

namespace {

// The least that a valid economy holds, with `changes` merged in; a null removes a member.
std::optional<InAppBalance> Economy(const char* changes) {
    Json object = Json::parse(R"({"gift_coins_level_step": 20, "bank_free_coins": 25, "bank_free_limit": 2,
                                  "bank_free_ads": 0, "bank_free_marker": "no"})");
    object.merge_patch(Json::parse(changes));
    return InAppBalance::FromJson(ToJsonText(object));
}

TEST(InAppBalance, ReadsNumbersAndTextsAndKeepsThePacksOrder) {
    // "+40" is read as the number 40, and start coins beyond the int range are cut to INT_MAX. A
    // plain unknown member such as "other" is ignored.
    const auto balance = Economy(R"({"hint_price": "+40", "starter_pack_time": 1.5, "start_coins": 99999999999,
        "bank_pack2_marker": 2, "bank_pack1_coins": 500, "bank_pack1_ads": 1, "bank_pack1_marker": "Best", "other": true})");
    ASSERT_TRUE(balance);
    EXPECT_EQ(balance->Economics.HintPrice, 40);
    EXPECT_EQ(balance->Economics.OutOfLivesPrice, 0);
    EXPECT_EQ(balance->Economics.StartCoins, INT_MAX);
    EXPECT_EQ(balance->StarterPack.Time, 1.5);
    using enum InAppBalance::MarkerType;
    // Packs stand in the order of the text, pack 2 first. Coins or ads left out read as 0 and
    // false. An unknown marker on a pack becomes "no", whereas the same "Best" on the free coins
    // rejects everything.
    EXPECT_THAT(balance->BankPacks, testing::ElementsAre(testing::FieldsAre("bank_pack2", 0, best_deal, false),
                                                         testing::FieldsAre("bank_pack1", 500, no, true)));
}

TEST(InAppBalance, OneFaultRejectsItAll) {
    // These cover required members missing, a negative step, a fraction or a word where a whole
    // number belongs, a nested value even under an unknown name, and packs whose number or field
    // does not exist.
    for (const char* fault :
         {R"({"gift_coins_level_step": null})", R"({"gift_coins_level_step": -1})", R"({"gift_coins_level_x": 5})",
          R"({"hint_price": 5.5})", R"({"starter_pack_time": "soon"})", R"({"other": [1]})",
          R"({"bank_free_ads": true})", R"({"bank_free_limit": null})", R"({"bank_free_marker": "Best"})",
          R"({"bank_pack7_coins": 1})", R"({"bank_pack0_coins": 1})", R"({"bank_pack1": 1})",
          R"({"bank_pack1_coins": "many"})"}) {
        EXPECT_FALSE(Economy(fault)) << fault;
    }
    for (const char* text : {"", "{", "[]", "7"}) EXPECT_FALSE(InAppBalance::FromJson(text)) << text;
}

TEST(InAppBalance, GiftsFollowTheMilestonesAndThenRepeat) {
    using Progress = InAppBalance::MilestoneProgress;
    // The milestones are given unsorted. A result holds the levels done in the stretch, its
    // length, its number and the gift due now. Level 6 is 1 of 10 on the way from 5 to 15; level
    // 50 completes 20 of 20 after 30 and earns the last gift again.
    InAppBalance::InAppProgressBarMotivation gifts{{{30, 50}, {5, 10}, {15, 20}}, 20};
    const std::pair<int, Progress> cases[] = {{3, {3, 5, 1, 0}},     {5, {5, 5, 1, 10}},  {6, {1, 10, 2, 0}},
                                              {30, {15, 15, 3, 50}}, {31, {1, 20, 4, 0}}, {50, {20, 20, 4, 50}},
                                              {51, {1, 20, 5, 0}}};
    for (const auto& [levels, expected] : cases) EXPECT_EQ(gifts.GetMilestoneProgress(levels), expected) << levels;

    // With no step there is nothing after the last milestone, so level 31 has empty progress.
    gifts.MilestoneStep = 0;
    EXPECT_EQ(gifts.GetMilestoneProgress(30).Reward, 50);
    EXPECT_EQ(gifts.GetMilestoneProgress(31), Progress());
    // Of two milestones at one level the first gives the gift, but both are counted, so level 6 is
    // in stretch 3.
    gifts = {{{5, 10}, {5, 99}}, 20};
    EXPECT_EQ(gifts.GetMilestoneProgress(5).Reward, 10);
    EXPECT_EQ(gifts.GetMilestoneProgress(6).Number, 3);
    EXPECT_EQ(Economy("{}")->ProgressBarMotivation.GetMilestoneProgress(4), Progress());
}

} // namespace
