/*
 * Plays the rating dialog through a launched game and checks when it may appear, what it reports
 * and what it remembers. The tests launch with a remote configuration, set the number of finished
 * levels, ask for the dialog and press its buttons. Results are read from the screen, the
 * profile's events and the stored record, which carries over to a second launch.
 */
#include "economy/economy_fixture.h"
#include "native/app_events.h"
#include "store/prefs.h"

namespace {

constexpr auto RecordKey = "ANROID_RATE_DIALOG_RATE_PARAMS";

struct RateScreens : EconomyFixture {
    void LaunchWithStars() {
        Launch(
            {{"remote", {{"custom_rate_dialog", {{"enabled", 1}, {"limit", 3}, {"second_screen", {{"ok", "Go"}}}}}}}});
    }

    bool AskAt(int levelsFinished) {
        SetLevelsFinished(levelsFinished);
        return AppEvents::CorvUtils().ShowRateDialog(0, [this] { ++completions; });
    }

    void Answer(const QString& button) {
        game->Press(button);
        game->Wait(1);
        if (game->Look().Top() == "Page") game->Press("cancel");
        game->Wait(1);
    }

    int completions = 0;
};

TEST_F(RateScreens, StarsAskAgainAtTheirIntervalUpToTheirLimit) {
    LaunchWithStars();
    // The interval runs from the last asking: 10 - 1 = 9 levels are too few, 11 - 1 = 10 are
    // enough. Level 99 is refused because 1, 11 and 21 have used up the limit of 3.
    for (const auto& [levels, asked] : {std::pair{1, true}, {10, false}, {11, true}, {21, true}, {99, false}}) {
        ASSERT_EQ(AskAt(levels), asked) << levels;
        if (!asked) continue;
        game->Await("Android Rate");
        const std::vector<SeenItem> stars = game->Look().FindAll("star");
        // Either way the finger lifts over index 3, the fourth star, so the answer is 4 wherever
        // the drag began.
        game->Drag(stars.at(levels == 21 ? 0 : 4).rect.center(), stars.at(3).rect.center());
        game->Back();
        Answer("action");
    }
    EXPECT_EQ(completions, 3);
    for (const Json& answer : profile.Events("rate_stars_choose")) EXPECT_EQ(answer.at("stars"), "4");
    EXPECT_EQ(Prefs::Instance().GetString(RecordKey),
              R"({"CanShow":false,"WasShown":true,"LastCompletedAmount":21,"IsRated":false,"ShownCount":3})");
}

TEST_F(RateScreens, OnlyFiveStarsConfirmedInTheStoreEndTheAsking) {
    LaunchWithStars();
    for (const auto& [levels, button] : {std::pair{1, "cancel"}, {11, "action"}}) {
        ASSERT_TRUE(AskAt(levels));
        game->Press("star", 4);
        game->Press("action");
        EXPECT_TRUE(game->Look().Shows("Go"));
        Answer(button);
    }
    const auto answers = profile.Events("rate_on_store");
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].at("action"), "cancel");
    EXPECT_EQ(answers[1].at("action"), "rate_google");
    // Two of the three askings are used and 88 levels have passed, so neither limit nor interval
    // explains this refusal; the confirmed rating does.
    LaunchWithStars();
    EXPECT_FALSE(AskAt(99));
}

TEST_F(RateScreens, SpeakThePlayersLanguageWhereTheRemoteConfigurationSaysNothing) {
    qputenv("LANG", "de_DE.UTF-8");
    LaunchWithStars();
    ASSERT_TRUE(AskAt(1));
    game->Await("Android Rate");
    EXPECT_TRUE(game->Look().Shows("Pelmora bewerten") && game->Look().Shows("Abbrechen"));
    game->Press("star", 4);
    game->Press("action");
    EXPECT_TRUE(game->Look().Shows("Go") && game->Look().Shows("Abbrechen"));
}

TEST_F(RateScreens, AnUnreadableRecordCountsAsNeverAsked) {
    Launch();
    // The text breaks off inside a value. Its readable start says IsRated, so honouring that part
    // would silence the dialog.
    Prefs::Instance().SetString(RecordKey, R"({"IsRated":true,"WasShown":tr)");
    LaunchWithStars();
    EXPECT_TRUE(AskAt(1));
}

} // namespace
