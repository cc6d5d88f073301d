/*
 * Plays the events the way a person would, by tapping what is visible in the window, from the
 * banner through the boards to the awards. Install prepares a player beyond the opening levels and
 * restarts the game, and Launch restarts it at any date with the same profile, so progress carries
 * over. EnterEvent and WinAndReturnTo bring the player into an event and back from a won board.
 * The tests cover medals, hints, resuming, events that end while open, and remote schedules that
 * are faulty or empty.
 */
#include "events/model/seasonal_event_manager.h"
#include "events/view/menu_event_base.h"
#include "events/view/seasonal_event_banner.h"
#include "state/game_data.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

namespace {

const DateTime InWinter(2026, 12, 26, 12);
const DateTime OnATrail(2027, 2, 10, 12);

// The whole game, played through the window by someone who is past the tutorial.
class EventPlay : public testing::Test {
protected:
    // The configuration has to be written before the launch that reads it. The second launch, in
    // Return, brings the player to a start screen that already knows the new level.
    void Install(DateTime date, const Json& remote = Json::object()) {
        profile.WriteConfig({{"remote", remote}});
        Launch(date);
        SkipToLevel(*game, 10);
        Return(date);
    }

    // To a start screen whose banners have popped in.
    void Return(DateTime date) {
        Launch(date);
        game->Await("Main Menu");
        game->Wait(1);
    }

    void Launch(DateTime date) {
        game.reset();
        game.emplace(PlaytestOptions{.date = date});
    }

    // For a first visit, where the tutorial popup comes up over the screen. Later visits press the
    // banner alone.
    void EnterEvent(const QString& screen) {
        game->Press("banner_event");
        game->Await("Custom Popup");
        game->Press("ce_next");
        game->Press("ce_play");
        game->Await(screen);
    }

    // Past the win screen, and whatever offer, gift or question it brings.
    void WinAndReturnTo(const QString& screen) {
        game->Await("Game");
        BoardPlayer(*game).Solve();
        // At most 60 rounds of half a second. The names are tried in order of preference, with one
        // tap per round, because after a tap the old sight no longer holds.
        for (int tries = 0; tries < 60 && game->Look().Top() != screen; ++tries) {
            game->Wait(0.5);
            const Sight sight = game->Look();
            for (const char* name : {"continue", "cancel", "close", "action"}) {
                // Nothing is tapped while input is blocked or the board is on top, where a button
                // of the same name would leave or change the game.
                const SeenItem* button = sight.input && sight.Top() != "Game" ? sight.Find(name) : nullptr;
                if (!button) continue;
                game->Tap(button->rect.center());
                break;
            }
        }
        // A failed assertion ends this helper but not the test, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(game->Look().Top(), screen);
    }

    void TapMapLevel(int number) {
        game->Await("Map Screen");
        const Sight sight = game->Look();
        // Levels are found by the number they show, since the position among the visible buttons
        // depends on how far the map is scrolled.
        const auto stop = std::ranges::find(sight.items, QString::number(number), &SeenItem::text);
        ASSERT_NE(stop, sight.items.end()) << number;
        game->Tap(stop->rect.center());
    }

    bool Sees(const QString& nameOrKey) { return game->Look().Find(nameOrKey) != nullptr; }
    std::vector<Json> Events(const QString& name) const { return profile.Events(name); }

    Profile profile;
    std::optional<Playtest> game;
};

TEST_F(EventPlay, AWinterCardIsSolvedAwardedAndTheEventEnds) {
    Install(InWinter);
    EXPECT_TRUE(game->Look().Shows("Winter Tales"));
    EnterEvent("Event Screen");
    const int hints = GameData::Instance().BonusHints();

    // Starting with the fifth level shows that the order is free: the count grows from 0/9 while
    // level 4, counted from zero, stays solved throughout.
    game->Press("level", 4);
    for (int solved = 0; solved < 9; ++solved) {
        game->Await("Event Screen");
        EXPECT_TRUE(game->Look().Shows(QString("%1/9").arg(solved)));
        game->Press("play");
        ASSERT_NO_FATAL_FAILURE(WinAndReturnTo("Event Screen"));
        EXPECT_GE(SeasonalEventManager::Instance().CurrentEvent()->Progress().GetLevelProgress({0, 4}), 1);
    }
    EXPECT_EQ(GameData::Instance().BonusHints(), hints + 3) << "granted before the popup";
    game->Await("Custom Popup");
    game->Wait(2);
    EXPECT_TRUE(game->Look().Shows("+3"));
    game->Press("action");
    game->Wait(2.5);
    EXPECT_TRUE(game->Look().Shows("0/9") && Sees("ce_play")) << "the next card is open";
    // Closing the popup must not grant the hints a second time.
    EXPECT_EQ(GameData::Instance().BonusHints(), hints + 3);
    ASSERT_EQ(Events("add_award").size(), 1);
    EXPECT_EQ(Events("add_award")[0]["id"], "winter_0");
    EXPECT_EQ(Events("ge_selector_started").size(), 1);

    game->Press("back");
    game->Await("Main Menu");
    game->Press("awards");
    game->Await("Awards");
    EXPECT_TRUE(Sees("liveops_awards_events_winter") && game->Look().Shows("26.12.2026"));
    EXPECT_EQ(GameData::Instance().NewAwards(), 0);
    game->Press("back");

    game->Press("banner_event");
    game->Await("Event Screen");
    // The first minute after the event's last day, with its screen still open: the screen must
    // give way to the start screen and one notice.
    game->SetDate({2027, 1, 11, 0, 1});
    game->Await("Custom Popup");
    EXPECT_THAT(game->Look().screens, testing::ElementsAre("Main Menu", "Custom Popup"));
    EXPECT_TRUE(Sees("ce_next_time_text"));
    game->Press("action");
    game->Wait(3);
    EXPECT_TRUE(game->Look().Shows("Puzzle Trail"));

    Launch({2027, 1, 11, 9});
    // Long enough for a popup to have appeared if there were one.
    game->Wait(6);
    EXPECT_EQ(game->Look().Top(), "Main Menu") << "the end is announced once";
}

TEST_F(EventPlay, AMedalOnTheTrailBringsUnlimitedHintsForAWhile) {
    Install(OnATrail);
    EnterEvent("Map Screen");
    game->Press("level", 1);
    game->Wait(1);
    EXPECT_EQ(game->Look().Top(), "Map Screen") << "a locked level does not open";

    for (int level = 1; level <= 5; ++level) {
        ASSERT_NO_FATAL_FAILURE(TapMapLevel(level));
        ASSERT_NO_FATAL_FAILURE(WinAndReturnTo("Map Screen"));
    }
    game->Await("Custom Popup");
    game->Wait(2);
    EXPECT_TRUE(Sees("liveops_map_pass_bronze") && game->Look().Shows("15m"));
    game->Press("action");

    const DateTime end = GameData::Instance().UnlimitedHintsEnd();
    // The tolerance of 0.2 minutes allows for the time that has passed since the grant.
    EXPECT_NEAR((end - SeasonalEventManager::SeasonalTime()).TotalMinutes(), 15, 0.2);
    const int hints = GameData::Instance().BonusHints();
    // With no hints in stock the last check could not see one being spent.
    ASSERT_GT(hints, 0);
    TapMapLevel(6);
    game->Await("Game");
    BoardPlayer player(*game);
    game->Press("hint");
    const auto hintsLeftAfterOne = [&] {
        const size_t missing = player.MissingMarks().size();
        player.TapCell(player.MissingMarks().front().cell);
        game->Wait(1.5);
        // One hint may fill more than a single mark, so the test asks for fewer missing marks and
        // not for exactly one less.
        EXPECT_LT(player.MissingMarks().size(), missing);
        return GameData::Instance().BonusHints();
    };
    // Ten seconds before the end a hint is still free. Using it takes 1.5 seconds and the wait
    // takes ten more, so the next one falls after the end and costs one.
    game->SetDate(end.AddSeconds(-10));
    EXPECT_EQ(hintsLeftAfterOne(), hints);
    game->Wait(10);
    EXPECT_EQ(hintsLeftAfterOne(), hints - 1);
}

TEST_F(EventPlay, ALevelLeftHalfWayResumesAfterARestartOrStartsAfresh) {
    Install(InWinter);
    EnterEvent("Event Screen");
    game->Press("play");
    game->Await("Game");
    const size_t all = BoardPlayer(*game).MissingMarks().size();
    BoardPlayer(*game).MarkSome(12);

    // The game is restarted from within the level, so the twelve marks must have been saved during
    // play.
    Return(InWinter.AddMinutes(30));
    game->Press("banner_event");
    // Continuing comes first because it keeps the saved board, so the same question is asked again
    // in the second round. Restarting then brings back all the marks.
    for (const auto& [choice, missing] : {std::pair{"ce_continue", all - 12}, {"action_bar_restart", all}}) {
        game->Await("Event Screen");
        game->Press("play");
        game->Press(choice);
        game->Await("Game");
        EXPECT_EQ(BoardPlayer(*game).MissingMarks().size(), missing) << choice;
        game->Back();
    }
}

TEST_F(EventPlay, TheNextDayRemindsOfTheEventAndLeadsToIt) {
    Install(InWinter);
    Launch(InWinter.AddDays(1));
    game->Await("Custom Popup");
    EXPECT_TRUE(Sees("ce_reminder_text"));
    game->Press("action");
    // Looks through all open screens and not just the top one, since on a first visit the tutorial
    // lies over the event.
    EXPECT_TRUE(game->WaitUntil([&] { return game->Look().screens.contains("Event Screen"); }));
}

TEST_F(EventPlay, AMapOfAnyLengthSpreadsItsLevelsAlongTheRoad) {
    const Json event{{"settings", "id:1;s:01022027;e:20022027"},
                     {"levels_rules", "de:0:1"},
                     {"levels_pattern", "de;4"},
                     {"awards", "g:4"}};
    // Json::array keeps a list of one element a list.
    Install(OnATrail, {{"seasonals", Json::array({event})}});
    EnterEvent("Map Screen");
    const std::vector<SeenItem> stops = game->Look().FindAll("level");
    ASSERT_EQ(stops.size(), 4);
    for (size_t i = 0; i < stops.size(); ++i) {
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(stops[i].rect.intersects(stops[j].rect));
    }
}

TEST_F(EventPlay, AMalformedScheduleShowsNoEventAndHarmsNothing) {
    // Text that is cut short, an object in place of the list, and a list whose entries cannot be
    // built. Ordinary levels must still start with each of them.
    for (const Json& seasonals :
         {Json("[{\"settings"), Json{{"settings", 1}}, Json::parse(R"([1, {"awards": null}])")}) {
        Install(OnATrail, {{"seasonals", seasonals}});
        game->Wait(2);
        EXPECT_FALSE(Sees("banner_event")) << seasonals;
        game->Press("play");
        game->Await("Game");
    }
}

TEST_F(EventPlay, AMissingLevelKeepsThePlayerOnTheMapWhichClosesWithItsOwnEvent) {
    const auto event = [](const char* settings) {
        return Json{{"settings", settings}, {"levels_rules", "e:9999:1"}, {"levels_pattern", "e;1"}, {"awards", "g:1"}};
    };
    // The two events follow each other without a gap, and neither has a picture for its only
    // level.
    Install(OnATrail, {{"seasonals", {event("id:1;s:01022027;e:10022027"), event("id:2;s:11022027;e:20022027")}}});
    EnterEvent("Map Screen");
    TapMapLevel(1);
    game->Await("Event Level Missing");
    game->Press("cancel");
    game->Await("Map Screen");
    EXPECT_FALSE(GameData::Instance().IsSeasonalEvent());

    // The second event is already running, yet the open map belongs to the first and has to close.
    // The banner then leads to the new map.
    game->SetDate({2027, 2, 11, 0, 1});
    game->Await("Main Menu", 3);
    game->Wait(1);
    game->Press("banner_event");
    game->Await("Map Screen");
}

TEST_F(EventPlay, TheDefaultLevelStartsAtOnceAndItsScreenSpeaksOnlyAfterwards) {
    Install(OnATrail);
    LiveSeasonalEventPassport& trail = *SeasonalEventManager::Instance().CurrentEvent();
    MenuEventBase::StartDefaultLevel(trail);
    game->Wait(2);
    EXPECT_THAT(game->Look().screens, testing::Contains("Map Screen"));
    EXPECT_TRUE(GameData::Instance().IsSeasonalEvent());
    BoardPlayer(*game).MarkSome(3);
    EXPECT_GT(trail.Progress().GetLevelProgress({0, 0}), 0);
    // The map lies beneath the board, so its tutorial must not count as shown until the player
    // comes back to it.
    EXPECT_FALSE(trail.TutorialShown());

    game->Back();
    game->Await("Custom Popup");
    EXPECT_TRUE(Sees("liveops_map_tutorial_path"));
}

TEST_F(EventPlay, AScreenOpenedOnAnEndedEventClosesAtOnce) {
    Install(InWinter);
    EnterEvent("Event Screen");
    game->Press("back");
    game->Press("awards");
    game->Await("Awards");
    game->SetDate({2027, 1, 12});
    MenuController::Instance().OpenMenu("Event Screen");
    game->Wait(0.1);
    EXPECT_EQ(game->Look().Top(), "Awards");
    game->Wait(1);
    EXPECT_TRUE(game->Look().input && Sees("awards_empty_title"));
    // The start screen and the awards: the event screen must be gone entirely and not just hidden.
    EXPECT_EQ(MenuController::AllScreens().size(), 2);
}

TEST_F(EventPlay, TheBannerFollowsFromOneTrailToTheNext) {
    Install({2027, 2, 14, 23, 59});
    // Carries the game past midnight without a restart, so the banner itself has to notice the
    // change.
    game->Wait(65);
    const auto* banner = MenuController::Instance().CurrentScreen()->findChild<SeasonalEventBanner*>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->EventPassport()->EventId(), "trail:3");
}

TEST_F(EventPlay, AScreenWithNoEventStaysEmptyAndCloses) {
    Install({2027, 6, 1, 12}, {{"seasonals", Json::array()}});
    for (const char* screen : {"Event Screen", "Map Screen"}) {
        MenuController::Instance().OpenMenu(screen);
        game->Press("help");
        // The button is pressed only where the screen offers it; taps in the short time before
        // closing must do no harm.
        if (Sees("play")) game->Press("play");
        game->Await("Main Menu", 2);
    }
}

} // namespace
