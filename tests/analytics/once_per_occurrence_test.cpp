/*
 * Checks that an occurrence is reported once, even when popups cover the win screen and uncover it
 * again. SentDuring is the measure: it compares the whole list of names sent during an action, so
 * a repeated, additional or misplaced event fails the test as surely as a lost one. Work that
 * should not be measured, such as opening a level, stays outside it.
 */
#include "experiments/feature_config.h"
#include "state/game_data.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

namespace {

struct OncePerOccurrence : testing::Test {
    // Once the game has started: the player may choose among difficulties, and the tutorial leads on to practice.
    static void OfferDifficulties() {
        GameData& data = GameData::Instance();
        data.OfferedDifficulties = {Difficulty::easy, Difficulty::hard};
        data.SetAllowDifficulties(true);
        FeatureConfig::Instance().SetState(Feature::TutorialLong, FeatureState::AlwaysEnabled);
    }

    // The names of the events sent while `act` ran, in order.
    QStringList SentDuring(const std::function<void()>& act) const {
        // The recorded names are only added to, so those past the old count are the new ones: with
        // 5 before and 7 after, the last two are returned.
        const qsizetype before = profile.EventNames().size();
        act();
        return profile.EventNames().mid(before);
    }

    // Closes the message that the win screen opens for the tutorial, then visits the shop over it.
    void OpenAndClosePopupsOverTheWin() {
        // The win has been reported by now, so closing the message and reaching the win screen
        // must send nothing.
        EXPECT_EQ(SentDuring([&] {
                      game->Press("action");
                      game->Await("Win Screen");
                      game->Wait(3); // The coins fly in.
                  }),
                  QStringList());
        // The win screen comes to the front a second time when the shop closes. Only the shop's
        // own event may appear.
        EXPECT_EQ(SentDuring([&] {
                      game->Press("coins");
                      game->Await("Bank");
                      game->Back();
                      game->Await("Win Screen");
                      game->Wait(1);
                  }),
                  QStringList({"g_bank"}));
    }

    Profile profile;
    // Optional, so that a test can quit the game with reset and start another with emplace. It is
    // declared after the profile and therefore destroyed before it.
    std::optional<Playtest> game{std::in_place};
};

TEST_F(OncePerOccurrence, TheTutorialsWinIsReportedOnceThoughPopupsOpenOverIt) {
    OpenLevel(*game, 5);
    OfferDifficulties();
    for (const char* control : {"settings", "settings_how_to_play", "settings_htp_start"}) game->Press(control);
    game->Await("Tutorial");
    // Sets the progress by hand instead of playing the earlier steps. The test goes on only once
    // the picture is there to be solved.
    GameData::Instance().SetTutorialProgress({0, 15});
    MenuController::Instance().CurrentScreen()->SetBlocked(false);
    ASSERT_TRUE(game->WaitUntil([&] { return game->Look().Find("tutor_first_picture") != nullptr; }, 3));
    game->Wait(1.3);

    // Opened from the settings, the tutorial reports itself as the how-to-play lesson.
    EXPECT_EQ(SentDuring([&] {
                  BoardPlayer(*game).Solve();
                  game->Await("Tutorial Message");
              }),
              QStringList({"g_howtoplay_completed", "g_howtoplay", "g_coins_balance"}));
    EXPECT_EQ(JsonMember<QString>(profile.Events("g_howtoplay").back(), "step"), "1-10_picturedone");
    OpenAndClosePopupsOverTheWin();
    // Counts over the whole profile, which also covers what was sent between the measured actions.
    EXPECT_EQ(profile.Events("g_howtoplay_completed").size(), 1U);
}

TEST_F(OncePerOccurrence, TheLastPracticeLevelIsReportedOnceThoughPopupsOpenOverItsWin) {
    SkipToLevel(*game, 5, Difficulty::basic);
    OfferDifficulties();
    GameData& data = GameData::Instance();
    data.SetHasTutorial(false);
    // Leaves one level to play, so that the next win is the last of the practice. It must be set
    // before the game screen opens.
    data.DifficultyInfo().SetProgress(data.DifficultyInfo().LevelsCount() - 1);
    MenuController::Instance().OpenMenu("Game");
    game->Await("Game");

    EXPECT_EQ(SentDuring([&] {
                  BoardPlayer(*game).Solve();
                  game->Await("Tutorial Message");
              }),
              QStringList({"g_game_finish", "g_basic_completed", "g_coins_balance"}));
    EXPECT_TRUE(game->Look().Find("win_screen_practice_finish"));
    OpenAndClosePopupsOverTheWin();
    EXPECT_EQ(profile.Events("g_basic_completed").size(), 1U);
}

TEST_F(OncePerOccurrence, AGameLeftByQuittingIsQuitOnceAndOnceMoreForEachAbsenceBefore) {
    // Each absence sends one g_game_quit and the final quit one more, so 0, 1 and 2 absences give
    // 1, 2 and 3 events.
    for (const int absences : {0, 1, 2}) {
        OpenLevel(*game, 5);
        BoardPlayer(*game).MarkSome(2);
        const QStringList sent = SentDuring([&] {
            for (int absence = 0; absence < absences; ++absence) {
                game->Focus(false);
                game->Wait(1);
                game->Focus(true);
                game->Wait(1);
            }
            // Destroying the game is the quit itself, so it belongs inside the measured action.
            game.reset();
        });
        EXPECT_EQ(sent, QStringList(absences + 1, "g_game_quit")) << absences;
        // The next round needs a running game; the events of its start fall outside the measure.
        game.emplace();
    }
}

} // namespace
