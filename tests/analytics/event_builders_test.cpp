/*
 * Plays levels in a running game, or fires events at the Marketing hub directly, and checks the
 * parameters of what the profile recorded. The tests read events through Last, which looks only at
 * the latest one of a name, so a check must come before the same event is sent again.
 */
#include "marketing/marketing.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/profile.h"

namespace {

using testing::ElementsAre;

struct Analytics : testing::Test {
    // The named parameters of the last such event, with a blank between them.
    QString Last(const QString& event, std::initializer_list<const char*> names) const {
        const auto events = profile.Events(event);
        // An event that was never sent and a parameter that is missing give different texts, so a
        // test can also expect an absence, as with time_1s below.
        if (events.empty()) return "(not sent)";
        QStringList values;
        for (const char* name : names) values.append(JsonMember<QString>(events.back(), name, "(none)"));
        return values.join(u' ');
    }

    // Declared before the game, so that it is there when the game starts and is destroyed after
    // it.
    Profile profile;
    Playtest game;
    Marketing& hub = Marketing::Instance();
};

TEST_F(Analytics, AGameIsReportedFromItsStartToItsMilestones) {
    // With 29 levels finished, the one opened next counts as number 30, which the milestones at
    // the end depend on.
    hub.data.SetValue(Marketing::EvLevelFinished, 29);
    OpenLevel(game, 10);
    BoardPlayer player(game);
    EXPECT_EQ(Last("g_game_start", {"mode", "type", "difficulty", "game_number_open", "time_1s"}),
              "main standard multicolor 30 (none)");

    player.MakeMistake();
    EXPECT_EQ(Last("g_gamescreen_mistake", {"attempt", "progress_dots", "what_was_mistake"}), "1 0.00 dot");
    player.MarkSome(4);
    // Losing the focus is enough to send g_game_quit; the game then goes on and can still be won.
    game.Focus(false);
    game.Focus(true);
    EXPECT_EQ(Last("g_game_quit", {"progress", "live", "hint"}), "4 1 0");

    player.Solve();
    game.Wait(1);
    EXPECT_EQ(Last("g_game_finish", {"game_number_complete", "game_number_open", "status", "live"}), "30 30 win 1");
    EXPECT_EQ(hub.NewLevelsInCollection(), 1);
    // 30 is a multiple of 30 but not of 50, so the first three names are sent once and the last
    // not at all.
    std::vector<size_t> counts;
    for (const char* name : {"solved_30", "30Solved", "Every30game", "Every50game"})
        counts.push_back(profile.Events(name).size());
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 0));
}

TEST_F(Analytics, TheControlsAndPopupsGiveTheirBuildersWhatTheyNeed) {
    OpenLevel(game, 20);
    BoardPlayer player(game);
    player.TapCell(player.EmptyCells().front());
    // Colour and mode are switched straight after the tap, with no wait between, and both 2sec
    // events are expected.
    game.Press("colour", 1);
    game.Press("mode");
    EXPECT_TRUE(Last("g_color_switch", {"color"}).startsWith("RGBA("));
    EXPECT_EQ(Last("g_gamescreen_miscolor_2sec", {"attempt", "controls"}), "1 (none)");
    EXPECT_EQ(Last("g_gamescreen_misklick_2sec", {"controls", "zoom_mode"}), "toggle off");

    game.Wait(2);
    for (const char* button : {"zoom_in", "zoom_out"}) game.Press(button);
    EXPECT_EQ(Last("g_zoom_use_minus", {"drag_used"}), "0");

    player.MakeMistake();
    player.MakeMistake();
    game.Await("No Lives");
    game.Press("rewarded");
    game.Wait(4);
    EXPECT_EQ(Last("g_outoflives", {"popup_count", "getmorelives_enabled"}), "1 enabled");
    EXPECT_EQ(Last("g_outoflives_action_getlives", {"live", "livetype"}), "1 rewarded");
}

TEST_F(Analytics, SomeEventsGoOutUnderAnotherNameOrNotAtAll) {
    game.Wait(3);
    // Both calls go out as opt_setting_changed. Last sees the second, whose state is "on" and
    // whose change_count of "2,0" includes the first.
    hub.FireAutoEvent("opt_off", {.text = "zoom"});
    hub.FireAutoEvent("opt_on", {.text = "zoom"});
    EXPECT_EQ(Last("opt_setting_changed", {"setting", "state", "change_count"}), "zoom on 2,0");

    // The stamp is set before the wait of 4 seconds, and time_1s reports those 4.
    hub.PasteTimestampForEvent(Marketing::EvTutuStepTime);
    hub.data.SetValue(Marketing::EvTutuType, 1);
    game.Wait(4);
    hub.FireAutoEvent("g_tutorial_1_10");
    EXPECT_EQ(Last("g_howtoplay", {"step", "time_1s"}), "1-10_picturedone 4");

    // Two firings after a single SetScreenFrom must add one event, not two.
    const size_t before = profile.Events("g_startscreen").size();
    hub.SetScreenFrom("Game");
    hub.FireAutoEvent("g_startscreen");
    hub.FireAutoEvent("g_startscreen");
    EXPECT_EQ(profile.Events("g_startscreen").size(), before + 1);
    EXPECT_EQ(Last("g_startscreen", {"from"}), "gamescreen");
}

TEST_F(Analytics, ASessionReportsTheSeasonalEvent) {
    game.Wait(3);
    EXPECT_EQ(Last("event_status", {"id", "status_previous", "status_current", "user_date"}),
              "winter not_active active 26.12.2026 12:00");
}

} // namespace
