/*
 * Plays the game from its launch and reads the stack of screens, first after the start and then
 * after absences, which are made by dropping focus, moving the date and taking focus back.
 */
#include <gtest/gtest.h>

#include "engine/frame/clock.h"
#include "playtest/playtest.h"
#include "support/profile.h"

namespace {

TEST(StartUp, ANewPlayerGetsTheStartScreenWithTheFirstGameOnTop) {
    const Profile profile;
    Playtest game;
    game.Wait(2.2);
    EXPECT_EQ(game.Look().screens.mid(0, 2), QStringList({"Main Menu", "Game"}));
}

TEST(StartUp, OnlyALongAbsenceLeadsBackToTheStartScreen) {
    const Profile profile;
    Playtest game;
    game.Wait(2.2);
    const auto stayAway = [&](int seconds) {
        game.Focus(false);
        game.SetDate(Time::Now().AddSeconds(seconds));
        game.Focus(true);
    };
    // The limit lies between these two absences: 2990 seconds keep the game open, 3001 close it.
    stayAway(2990);
    EXPECT_TRUE(game.Look().screens.contains("Game"));
    stayAway(3001);
    EXPECT_EQ(game.Look().screens, QStringList{"Main Menu"});
}

} // namespace
