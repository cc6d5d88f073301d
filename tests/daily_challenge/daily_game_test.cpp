/*
 * Plays daily puzzles from start to finish and checks what comes back to the calendar. A board is
 * opened from the calendar or the start screen banner, BoardPlayer fills in some or all of its
 * marks, and leaving or winning leads back to a screen where the ring, picture and month count are
 * read. Where a test starts two Playtests on one Profile, the second sees only what the first one
 * saved. The helpers that look at cells need the calendar screen to exist.
 */
#include "daily_challenge/model/dc_session.h"
#include "daily_challenge/view/game/menu_dc_screen.h"
#include "daily_challenge/view/trophy/win_controller.h"
#include "screens/win/win_reveal.h"
#include "store/prefs.h"
#include "support/board_player.h"
#include "support/daily_calendar.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

using namespace Corvane::DailyChallenge;

namespace {

// Every day is then drawn easy.
void PinDifficulty(const Profile& profile) {
    // Only index 0 has a weight, so a draw from dc_unknown gives difficulty 0. Other benchmarks
    // are left as they are. Call this before the Playtest starts.
    profile.WriteConfig({{"remote", {{"dc_unknown", {1, 0, 0}}}}});
}

const CalendarDay& Cell(int day) {
    auto* grid = MenuDCScreen::Find()->findChild<CalendarController*>()->property("daysGrid").value<QQuickItem*>();
    const auto cells = ChildItemsOf<CalendarDay>(*grid);
    // A grid of whole weeks can hold the same day number twice, such as 29 November and 29
    // December, so hidden cells are passed over. The day asked for must be on show, because the
    // result is dereferenced at once.
    return **std::ranges::find_if(cells, [&](auto* cell) { return cell->isVisible() && cell->Date().Day() == day; });
}

// 0 when no ring shows.
double Ring(int day) {
    const auto* ring = Cell(day).property("progress").value<ProgressRing*>();
    return ring->isVisible() ? ring->Value() : 0;
}

// Gives a null image when no picture shows, so callers can test for its absence with isNull().
QImage Picture(int day) {
    const auto* picture = Cell(day).property("completedObject").value<RawImage*>();
    return picture->isVisible() ? picture->Texture() : QImage();
}

QRectF SceneRect(const QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}

// Needs an open board. The last wait gives the calendar time to play what follows a win before the
// caller looks at it.
void WinAndReturn(Playtest& game) {
    BoardPlayer(game).Solve();
    game.Await("Win Screen");
    game.Press("continue");
    game.Await("DC Screen");
    game.Wait(2);
}

TEST(DailyGame, TodayIsLeftHalfWayThenWonThenReplayed) {
    const Profile profile;
    PinDifficulty(profile);
    DailyHistory().Write();
    Playtest game;
    OpenCalendar(game);

    game.Press("play");
    BoardPlayer player(game);
    EXPECT_TRUE(game.Look().Shows("Dec 26"));
    const size_t marks = player.MissingMarks().size();
    // The division rounds down, so with 25 marks 12 are set and 13 remain. The later check
    // subtracts in the same way to stay exact for odd counts.
    player.MarkSome(static_cast<int>(marks / 2));
    game.Back();
    game.Await("DC Screen");
    // The tolerance is wide because the progress need not equal the share of marks that were set.
    EXPECT_NEAR(Ring(26), 0.5, 0.2);

    game.Press("play");
    game.Press("new_hint_close");
    game.Await("Game");
    EXPECT_EQ(BoardPlayer(game).MissingMarks().size(), marks - marks / 2);
    WinAndReturn(game);

    const StoreData& store = DCSession::Instance().DailyProgress();
    EXPECT_TRUE(game.Look().Shows("1/31"));
    // A solved day shows its picture instead of a ring, although its stored progress is 1.
    EXPECT_EQ(Ring(26), 0);
    EXPECT_EQ(Picture(26).size(), QSize(10, 10));
    EXPECT_EQ(Picture(26), store.GetAssignedLevel({2026, 12, 26})->GetLevelIcon());
    // Compares the saved text as a whole, so a change in member order or number format shows up
    // here. After the win the board data is null, while both the progress and the completion are
    // kept.
    EXPECT_EQ(
        Prefs::Instance().GetString("DAILY_PROGRESS"),
        R"({"_installDate":"2026-12-01T00:00:00","_assignedLevels":{"2026-12-26T00:00:00":)"
        R"({"Date":"2026-12-26T00:00:00","Difficulty":0,"UsedBenchmark":{"_difficultyProbabilities":[1.0,0.0,0.0],)"
        R"("_name":"dc_unknown","Name":"dc_unknown"}}},"_openedLevels":{"2026-12-26T00:00:00":)"
        R"({"_progress":1.0,"_complete":1,"IsComplete":true,"IsStarted":true,"ProgressData":null}},)"
        R"("_completedMonths":[],"isTutorialShown":true,"installDate":"2026-12-01T00:00:00"})");

    // With the 26th solved, the calendar would choose the latest unsolved day, the 25th, so the
    // solved one has to be picked by hand.
    game.Tap(DayCell(game, 26).rect.center());
    game.Press("play");
    game.Await("New Game");
    EXPECT_FALSE(game.Look().Find("new_hint_close"));
    game.Press("action_bar_restart");
    game.Await("Game");
    // The restart brings back the full number of marks, so nothing of the winning board is carried
    // over.
    EXPECT_EQ(BoardPlayer(game).MissingMarks().size(), marks);
    BoardPlayer(game).MarkSome(3);
    game.Back();
    game.Await("DC Screen");
    // A replay left after three marks must take away neither the count nor the picture.
    EXPECT_TRUE(game.Look().Shows("1/31"));
    EXPECT_FALSE(Picture(26).isNull());
    // Play was pressed three times and restart once, yet only three starts are counted.
    EXPECT_EQ(profile.Events("dc_game_start").size(), 3U);
}

TEST(DailyGame, TheLastOpenDayOfAMonthGivesItsTrophyOnce) {
    const Profile profile;
    PinDifficulty(profile);
    // Fills the 1st to the 11th and the 13th to the 30th, leaving the 12th as the only open day.
    // Play then picks it without a tap.
    DailyHistory().Solved({2026, 11, 1}, 11).Solved({2026, 11, 13}, 18).Write();
    {
        Playtest game;
        OpenCalendar(game);
        game.Press("month_previous");
        game.Press("play");
        WinAndReturn(game);
        game.Press("collect");
        game.Wait(1);
        EXPECT_TRUE(game.Look().Shows("30/30"));

        // Winning a day again in the complete month must not bring the popup back, which a second
        // cupGot event below would reveal.
        game.Press("play");
        game.Press("action_bar_restart");
        game.Await("Game");
        WinAndReturn(game);
    }
    Playtest game;
    OpenCalendar(game);
    game.Wait(3);
    // The play button being there after three seconds shows that no trophy is waiting to be
    // collected a second time.
    EXPECT_TRUE(game.Look().Find("play"));
    EXPECT_THAT(DCSession::Instance().DailyProgress().GetCompletedMonths(),
                testing::ElementsAre(DateTime(2026, 11, 1)));
    EXPECT_EQ(profile.Events("dc_calendar_cupGot").size(), 1U);
}

TEST(DailyGame, TheBannerStartsContinuesAndThenLeadsToTheCalendar) {
    const Profile profile;
    PinDifficulty(profile);
    {
        Playtest game;
        ReachStartScreen(game);
        game.Press("banner_daily");
        BoardPlayer(game).MarkSome(7);
        game.Back();
        // A game begun from the banner returns to the start screen on Back, not to the calendar.
        game.Await("Main Menu");
    }
    Playtest game;
    ReachStartScreen(game);
    EXPECT_TRUE(game.Look().Find("dc_banner_continue"));
    game.Press("banner_daily");
    WinAndReturn(game);
    // No history was written, so the tutorial opens on this first visit and takes three presses.
    // With today won, the banner offers the calendar instead of a game.
    for (const char* button : {"continue", "continue", "dc_ok", "tab_main", "dc_banner_calendar"}) game.Press(button);
    game.Await("DC Screen");

    EXPECT_TRUE(game.Look().Shows("1/31"));
    EXPECT_EQ(profile.Events("g_startscreen_DCtoday_play").size(), 1U);
    EXPECT_EQ(profile.Events("g_startscreen_DCtoday_continue").size(), 1U);
}

TEST(DailyGame, ADayWhoseDifficultyHasNoContentTakesOneThatHas) {
    const Profile profile;
    DailyHistory history{.installed = {2026, 10, 1}};
    // Puts a level of difficulty 2 on a day that has no content at that difficulty, so opening it
    // has to fall back to another one.
    history.assignedLevels["2026-10-04T00:00:00"] = {{"Date", "2026-10-04T00:00:00"}, {"Difficulty", 2}};
    history.Write();
    Playtest game({.date = {2026, 10, 4, 12}});
    OpenCalendar(game);
    game.Press("play");
    // Ten rows belong to the smaller board that was found in place of the large one.
    EXPECT_EQ(BoardPlayer(game).Board().rows.size(), 10U);
}

TEST(DailyGame, ADayWithNoContentAtAllIsRefusedAndTheCalendarStaysUsable) {
    const Profile profile;
    // The levels end with 31 December 2040, so this day has none at any difficulty.
    Playtest game({.date = {2041, 1, 2, 12}});
    ReachStartScreen(game);
    game.Press("banner_daily");
    game.Await("Alert GameMode");
    EXPECT_TRUE(game.Look().Find("dc_date_time_warning"));
    // The refused start must clear this flag; otherwise the next game, begun from the calendar,
    // would still count as begun from the banner.
    EXPECT_FALSE(MenuDCScreen::Find()->DailyChallenge().FromStartScreenPanel);

    game.Back();
    // December 2040 still has levels, so the calendar must be able to start one after the refusal.
    game.Press("month_previous");
    game.Press("play");
    game.Await("Game");
    game.Back();
    game.Await("DC Screen");
}

TEST(DailyGame, AWinLeftWhileItsButtonsComeInStillLandsOnItsDay) {
    const Profile profile;
    PinDifficulty(profile);
    DailyHistory().Write();
    Playtest game;
    ReachStartScreen(game);
    game.Press("banner_daily");
    BoardPlayer(game).Solve();
    game.Await("Win Screen");
    const auto* reveal = MenuController::Instance().CurrentScreen()->property("reveal").value<WinReveal*>();
    // The test means something only while the buttons are still moving, so it stops here if they
    // have already arrived.
    ASSERT_LT(reveal->property("buttonsArrival").toDouble(), 1) << "the buttons are still on their way";
    game.Press("continue");
    // Taken right after the press, while the win screen still exists. The flight towards the
    // calendar has to set out from this very place and size.
    const QRectF left = SceneRect(reveal->resultImageContainer);
    const auto* flight = MenuDCScreen::Find()->findChild<WinController*>();
    ASSERT_TRUE(game.WaitUntil([&] { return flight->isVisible(); }, 3));
    const QRectF setOut = SceneRect(flight->property("winObject").value<QQuickItem*>());
    EXPECT_LT((setOut.center() - left.center()).manhattanLength(), 2) << "from where the picture was left";
    EXPECT_NEAR(setOut.width(), left.width(), 2);

    game.Await("DC Screen");
    EXPECT_FALSE(MenuDCScreen::Find()->DailyChallenge().FromStartScreenPanel);
    game.Wait(2);
    EXPECT_EQ(Picture(26), DCSession::Instance().DailyProgress().GetAssignedLevel({2026, 12, 26})->GetLevelIcon());
    // A second game, this time begun from the calendar, must lead back to the calendar and not to
    // the start screen.
    game.Tap(DayCell(game, 25).rect.center());
    game.Press("play");
    game.Await("Game");
    game.Back();
    game.Await("DC Screen");
}

} // namespace
