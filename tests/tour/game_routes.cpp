// The main game, its collection, its settings and its lessons.

#include "base/format.h"
#include "state/game_data.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/passed_pictures.h"
#include "tour/routes.h"
#include "tour/tourist.h"

namespace {

// Expects the first slide to be open. Whether another follows is read before the press, because
// the press replaces the slide. With three slides the pictures are numbered 1 to 3, and the third,
// which lacks "how_to_next", is still pressed once to close it.
void ReadSlides(Tourist& tourist, const QString& screen, const QString& topic) {
    bool more = true;
    for (int slide = 1; more; ++slide) {
        tourist.Visit(screen, Format("{0} {1}", topic, slide));
        more = tourist.Sees("how_to_next");
        tourist.Press({"action"});
    }
}

} // namespace

// The way of a new player: slides, the first level, running out of lives, an advertisement watched
// to go on, a hint and the win. It calls Launch where the other routes call Arrive, and so meets
// the slides that open the first game.
void Routes::FirstGame(Tourist& tourist) {
    tourist.Launch();
    Playtest& game = tourist.Game();
    game.Wait(1.5);
    tourist.Stop();
    ReadSlides(tourist, "Cursor Info", "colours");
    tourist.Visit("Game", "first level");
    tourist.Press({"menu"});
    tourist.Visit("Settings Menu");
    tourist.Press({"cancel"});
    game.Await("Game");

    BoardPlayer player(game);
    player.MarkSome(4);
    // The third mistake takes the last life and opens No Lives.
    for (int mistake = 0; mistake < 3; ++mistake) player.MakeMistake();
    tourist.Visit("No Lives");
    tourist.Press({"rewarded"});
    tourist.Visit("Advertisement");
    // The advertisement has to give way to the board before the hint button can be pressed.
    game.Await("Game");
    tourist.Press({"hint"});
    tourist.Visit("Game", "hint");
    tourist.Press({"hint"});

    tourist.Win();
    tourist.Visit("Win Screen", {}, 3);
    tourist.Press({"cancel"});
    tourist.Visit("Main Menu");
}

void Routes::Boards(Tourist& tourist) {
    tourist.Arrive();
    Playtest& game = tourist.Game();
    SkipToLevel(game, 15);
    // Has to be cleared before the board opens, or the zoom slides that are read next would not be
    // sure to come.
    GameData::Instance().SetZoomTutorShown(false);
    tourist.Press({"play"});
    ReadSlides(tourist, "Cursor Info", "zoom");
    BoardPlayer(game).MarkSome(20);
    tourist.Visit("Game", "15x15");
    tourist.Press({"back"});
    tourist.Visit("Main Menu", "a game to continue");

    SkipToLevel(game, 20);
    // The 15x15 board was left unfinished, so the menu offers to continue it; restarting is what
    // opens the 20x20 level instead.
    tourist.Press({"one_line_restart"});
    tourist.Visit("Game", "20x20");
    tourist.Press({"zoom_in"});
    tourist.Visit("Game", "zoomed");

    // Opened from the board, so three steps back are needed: out of the mode page, out of the
    // settings and out of the board.
    tourist.Press({"settings", "settings_mode", "settings_gm_classic", "back", "back", "back"});
    game.Await("Main Menu");
    SkipToLevel(game, 5);
    // The menu has a restart button when a game can be continued and a play button otherwise, and
    // either must lead to the new 5x5 level.
    game.Press(tourist.Sees("one_line_restart") ? "one_line_restart" : "play");
    BoardPlayer player(game);
    player.Solve(1);
    tourist.Visit("Game", "classic");
    // front() needs an empty cell, and Solve(1) has left one. Filling the board this way ends in
    // No Solution.
    player.TapCell(player.EmptyCells().front());
    tourist.Visit("No Solution");
}

void Routes::Collection(Tourist& tourist) {
    tourist.Arrive();
    tourist.Press({"tab_collection"});
    tourist.Visit("Collection", "empty");
    tourist.Press({"tab_main"});
    tourist.Game().Await("Main Menu");
    // The pictures are added while the main menu is open, so that opening the tab again shows
    // them.
    PassPictures(40);
    // Keeps the zoom slides from covering the board when the picture is replayed below.
    GameData::Instance().SetZoomTutorShown(true);
    tourist.Press({"tab_collection"});
    tourist.Visit("Collection");
    tourist.Press({"info"});
    tourist.Visit("Collection Info");
    tourist.Press({"action", "picture"});
    tourist.Visit("New Game", "a picture");
    tourist.Press({"action"});
    BoardPlayer(tourist.Game()).MarkSome(12);
    tourist.Visit("Game", "replay");
    // Leaving a replay that has marks on it asks about the lost progress first, unlike the main
    // game, which can be continued.
    tourist.Press({"back"});
    tourist.Visit("Lost Progress");
}

void Routes::Settings(Tourist& tourist) {
    tourist.Arrive();
    Playtest& game = tourist.Game();
    tourist.Press({"settings"});
    tourist.Visit("Settings");
    tourist.Press({"settings_mode"});
    tourist.Visit("Settings Sub", "game mode");
    // Once classic mode is chosen, the entry for the mode answers to "settings_mode_classic" and
    // no longer to "settings_mode". Changing back to the easy mode is what brings the alert, and
    // the action after it accepts the change.
    tourist.Press({"settings_gm_classic", "back", "settings_mode_classic", "settings_gm_easy"});
    tourist.Visit("Alert GameMode");
    tourist.Press({"action", "back", "settings_help"});
    tourist.Visit("Page", "help");
    game.Back();

    tourist.Press({"settings_about"});
    tourist.Visit("Gdpr Screen");
    for (const char* link : {"gdpr_rate_us", "gdpr_website", "settings_terms", "settings_privacy"}) {
        game.Press(link);
        // Drops what stands before the first underscore: "gdpr_rate_us" is pictured as "rate_us",
        // and "settings_terms" as "terms".
        tourist.Visit("Page", QString(link).section(u'_', 1), 0.5);
        game.Back();
    }

    tourist.Press({"back", "settings_how_to_play"});
    tourist.Visit("Settings Sub", "how to play");
    tourist.Press({"settings_htp_start_colours"});
    ReadSlides(tourist, "Cursor Info Settings", "colours");
}

void Routes::Tutorial(Tourist& tourist) {
    struct Lesson {
        const char* message;
        const char* button; // Is pressed first.
        std::vector<QPoint> cells;
    };
    // In the order the game teaches them, since each lesson goes on from the board the last one
    // left. Cells are column, then row, from 0: {4, 0} is the fifth cell of the top row. A lesson
    // without a button goes on by its cells, and the final one has neither, as the board is then
    // won outside the loop.
    const Lesson lessons[] = {
        {"tutor_welcome", "action", {}},
        {"tutor_number", "tutor_tap_to_continue", {}},
        {"tutor_tap", nullptr, {{0, 0}}},
        {"tutor_drag", nullptr, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"tutor_gaps", nullptr, {{0, 1}, {2, 1}, {4, 1}}},
        {"tutor_choose_cross", "mode", {}},
        {"tutor_cross", nullptr, {{3, 1}}},
        {"tutor_choose_square", "mode", {}},
        {"tutor_two_runs", nullptr, {{0, 2}, {1, 2}, {3, 2}, {4, 2}}},
        {"tutor_no_guessing", "action", {}},
        {"tutor_columns", "mode", {{0, 3}, {0, 4}, {4, 3}, {4, 4}}},
        {"tutor_one_place", nullptr, {{1, 3}, {2, 3}, {3, 3}}},
        {"tutor_hint_button", "hint", {}},
        {"tutor_use_hint", nullptr, {{1, 4}, {2, 4}, {3, 4}}},
        {"tutor_hearts", "action", {}},
        {"tutor_first_picture", nullptr, {}},
    };
    // This group is congratulated at the end.
    tourist.StartAfresh({{"ab_groups", {{"ab_one_level_line", "ab_one_level_line_new_users_on"}}}});
    tourist.Arrive();
    Playtest& game = tourist.Game();
    tourist.Press({"settings", "settings_how_to_play", "settings_htp_start"});
    for (const auto& [message, button, cells] : lessons) {
        // The next message may take a while to come after the last tap, and a picture taken sooner
        // could show the lesson before.
        tourist.AwaitSight(message);
        tourist.Visit("Tutorial", QString(message).section(u'_', 1), 2.3);
        if (button) game.Press(button);
        // The board is looked up anew for each tap, so a cell's centre is right even if the board
        // has moved since the last one.
        for (const QPoint cell : cells) game.Tap(game.Look().board->Centre(cell));
    }
    tourist.Win();
    tourist.Visit("Tutorial Message", {}, 2);
}
