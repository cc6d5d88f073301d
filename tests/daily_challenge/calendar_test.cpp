/*
 * Drives the daily calendar the way a player would, by taps, swipes and button presses, and then
 * reads the result off the scene. A test creates its Profile first, writes a DailyHistory into it
 * where it needs one, and only then starts a Playtest, because the app takes up both at start.
 * Without a history the tutorial opens by itself, so tests that want the bare calendar write one
 * even if it is empty. The clock stands at 26 December 2026 unless a test gives another date, and
 * the counts of playable days follow from that.
 */
#include "daily_challenge/model/dc_session.h"
#include "daily_challenge/model/pelmora_level_progress.h"
#include "daily_challenge/view/demo/demo_controller.h"
#include "daily_challenge/view/game/menu_dc_screen.h"
#include "engine/frame/frame_loop.h"
#include "engine/game_window.h"
#include "engine/io/audio.h"
#include "engine/items/anchored_item.h"
#include "state/game_data.h"
#include "support/daily_calendar.h"
#include "support/profile.h"
#include "support/test_ui.h"
#include "ui/menu_controller.h"

using namespace Corvane::DailyChallenge;
using testing::ElementsAre;

namespace {

// The calendar screen must be open, since the result of Find() is used without a check.
DCController& Calendar() {
    return MenuDCScreen::Find()->DailyChallenge().DcController();
}

// Starts on the 17th, which is a button.
void Swipe(Playtest& game, double pixels) {
    // Starting on a button proves that a drag across it turns the page instead of pressing it. A
    // positive distance pulls the page right, towards the earlier month.
    const QPointF from = DayCell(game, 17).rect.center();
    game.Drag(from, from + QPointF(pixels, 0));
    game.Wait(1.5);
}

// Counts the days that accept a tap, not the cells drawn. December on the 26th gives 26 although
// the month has 31 days.
int PlayableDays(const Playtest& game) {
    return std::ranges::count_if(game.Look().FindAll("day"), &SeenItem::tappable);
}

// The pages that can be seen have one cup between them, which is loaded and in the middle.
void ExpectCupAtRest() {
    // Hidden pages are skipped, so a count of one also proves that no neighbouring page is still
    // partly in view after a slide. Centres are compared in the pager's own coordinates, which
    // keeps the check independent of the window size.
    int cups = 0;
    for (auto* pager : MenuDCScreen::Find()->findChildren<CompositeScroll*>()) {
        for (auto* page : ChildItemsOf<MonthController>(*pager->property("content").value<QQuickItem*>())) {
            if (!page->isVisible()) continue;
            ++cups;
            EXPECT_NEAR(page->mapToItem(pager, page->boundingRect().center()).x(), pager->width() / 2, 0.1);
            EXPECT_FALSE(page->property("imgTrophy").value<RawImage*>()->Texture().isNull());
        }
    }
    EXPECT_EQ(cups, 1);
}

// Keeps the order of the recorded events, so callers can compare a whole sequence and notice an
// extra event as well as a missing one.
std::vector<std::string> Values(const Profile& profile, const QString& event, const char* parameter) {
    std::vector<std::string> values;
    for (const Json& parameters : profile.Events(event)) values.push_back(parameters.at(parameter));
    return values;
}

TEST(DailyCalendar, OpensOnTheTutorialThenOffersThisMonthAndTheOneBefore) {
    const Profile profile;
    Playtest game;
    OpenCalendar(game);

    // No history was written, so this page came up by itself.
    EXPECT_TRUE(game.Look().Find("dc_tutorial_1"));
    game.Back();
    game.Drag({100, 500}, {400, 500});
    game.Drag({400, 500}, {100, 500});
    game.Wait(1.5);
    EXPECT_TRUE(game.Look().Find("dc_tutorial_2"));
    game.Press("continue");
    game.Press("dc_ok");
    // The five gestures above, which are Back, two drags and two presses, leave just three events,
    // and page 3 is reported twice.
    EXPECT_THAT(Values(profile, "dc_calendar_info_tap", "slideTo"), ElementsAre("2", "3", "3"));

    EXPECT_TRUE(game.Look().Shows("December 2026") && game.Look().Shows("0/31"));
    EXPECT_EQ(PlayableDays(game), 26);
    // December is the present month, so there is nothing later to turn to.
    EXPECT_FALSE(game.Look().Find("month_next"));
    game.Tap(DayCell(game, 9).rect.center());
    game.Tap(DayCell(game, 27).rect.center());
    Swipe(game, -150);
    // The tap on the 9th selects it. The 27th lies in the future and the swipe to the left has no
    // month to go to, so neither may disturb that selection.
    EXPECT_EQ(Calendar().masterController->calendarController->SelectedDay(), DateTime(2026, 12, 9));

    game.Press("month_previous");
    EXPECT_TRUE(game.Look().Shows("November 2026"));
    // The install date defaults to the present, and the calendar reaches one month back from the
    // month of the install.
    EXPECT_FALSE(game.Look().Find("month_previous"));
    game.Press("month_next");
    // Nine pixels are too few to turn a page, so December has to spring back.
    Swipe(game, 9);
    EXPECT_TRUE(game.Look().Shows("December 2026"));
    // The first swipe reaches November. The second pulls against the end of the range and must
    // leave the page where it is.
    Swipe(game, 150);
    Swipe(game, 150);
    EXPECT_TRUE(game.Look().Shows("November 2026"));
    EXPECT_EQ(PlayableDays(game), 30);
    ExpectCupAtRest();
    // Three attempts were made to go back, by the arrow once and by swiping twice, but the last
    // one turned no page and so is not reported.
    EXPECT_THAT(Values(profile, "dc_calendar_previousMonth", "by"), ElementsAre("arrowType", "swipe"));

    game.Back();
    OpenCalendar(game);
    // Reopening starts at the present month again, although November was showing when the calendar
    // was left.
    EXPECT_TRUE(game.Look().Shows("December 2026"));
    game.Press("info");
    // The tutorial came up by itself on the first visit only; the second entry comes from the info
    // button.
    EXPECT_THAT(Values(profile, "dc_calendar_info_show", "fromCtrl"), ElementsAre("auto", "info"));
}

TEST(DailyCalendar, TheBackKeyWorksAfterAScreenWentAwayWithItsTutorialOpen) {
    const Profile profile;
    DailyHistory().Write();
    Playtest game;
    OpenCalendar(game);
    game.Press("info");
    // Closes the screen from outside while the tutorial is still open, so the tutorial gets no
    // chance to end in the usual way.
    MenuController::Instance().CloseCurrentScreen(true);

    OpenCalendar(game);
    // One press has to be enough. If the tutorial of the closed screen still held the back key,
    // this press would go to it and the calendar would stay.
    game.Back();
    EXPECT_FALSE(MenuDCScreen::Find());
}

TEST(DailyCalendar, ThreePagesServeAYearOfMonthsEvenThroughLongFrames) {
    const Profile profile;
    DailyHistory{.installed = {2026, 2, 10}}.Write();
    Playtest game;
    OpenCalendar(game);

    // The month is only a counter here. Eleven presses lead from December to January, the month
    // before the install in February, and they come faster than a page can settle.
    for (int month = 11; month >= 1; --month) game.Press("month_previous");
    EXPECT_TRUE(game.Look().Shows("January 2026"));
    EXPECT_FALSE(game.Look().Find("month_previous"));
    for (int month = 2; month <= 6; ++month) game.Press("month_next");
    // Four frames of 0.3 seconds stand in for a stuttering device. A slide that overshot in such a
    // step would leave the cup off centre or a second page in view.
    for (int frame = 0; frame < 4; ++frame) FrameLoop::Instance().Step(0.3);
    EXPECT_TRUE(game.Look().Shows("June 2026"));
    ExpectCupAtRest();
}

TEST(DailyCalendar, TrophiesThatWereNeverCollectedArePresentedOldestFirst) {
    const Profile profile;
    // April and November have 30 days each, so both months are fully solved, but neither is
    // recorded as completed. That combination makes the calendar offer their trophies on opening.
    DailyHistory{.installed = {2026, 2, 10}}.Solved({2026, 4, 1}, 30).Solved({2026, 11, 1}, 30).Write();
    Playtest game;
    OpenCalendar(game);
    for (const char* month : {"April 2026", "November 2026"}) {
        game.Wait(3);
        EXPECT_TRUE(game.Look().Find("dc_congrats") && game.Look().Shows(month));
        game.Press("collect");
    }
    game.Wait(3);

    // After both popups the calendar rests on April, the older month, and not on November or the
    // present one.
    EXPECT_TRUE(game.Look().Shows("April 2026") && game.Look().Shows("30/30") && game.Look().Find("play"));
    EXPECT_THAT(Values(profile, "dc_cup_continue", "month"), ElementsAre("04", "11"));
    // Turning a page from here shows that the pager really stands at April and does not merely
    // display its title.
    game.Press("month_previous");
    EXPECT_TRUE(game.Look().Shows("March 2026"));
}

TEST(DailyCalendar, ALeapFebruaryNeedsItsTwentyNinthDayAndIsSilentWithSoundOff) {
    const Profile profile;
    DailyHistory{.installed = {2028, 2, 1}}.Write();
    Playtest game({.date = {2028, 2, 29, 12}});
    GameData::Instance().SetIsSoundEnabled(false);
    // A clip that plays from here on fails the test, so the trophy sequence below also runs as a
    // check on silence.
    Audio::Instance().Played.Connect(&game, [](const QString& clip) { ADD_FAILURE() << clip.toStdString(); });
    OpenCalendar(game);
    EXPECT_EQ(PlayableDays(game), 29);

    // Supplies one record at 0 and one at 1 before the debug calls below are made.
    MenuDCScreen::Find()->DailyChallenge().Data().InitDebug(std::make_shared<PelmoraLevelProgress>(0),
                                                            std::make_shared<PelmoraLevelProgress>(1));
    Calendar().CompleteBesidesLast();
    game.Wait(3);
    // Only the 29th is left open. A February counted as 28 days would already be complete here.
    EXPECT_TRUE(game.Look().Shows("28/29"));
    MenuDCScreen::Find()->DailyChallenge().SetCupComplete();
    game.Wait(3);
    RewardController& popup = *Calendar().masterController->rewardedController;
    const auto cup = [&](const char* name) { return popup.property(name).value<RawImage*>()->Texture(); };
    // The textures arrive asynchronously. Comparing them before both are loaded could find two
    // empty images equal and prove nothing.
    ASSERT_TRUE(game.WaitForIo([&] { return !cup("imgTrophy").isNull() && !cup("imgTrophyLocked").isNull(); }));
    EXPECT_NE(cup("imgTrophy"), cup("imgTrophyLocked"));
    popup.LockkCup(0);
    // Once locked, the cup shows the locked picture in the place of its own.
    EXPECT_EQ(cup("imgTrophy"), cup("imgTrophyLocked"));
    game.Press("collect");
    // Collecting is what records the month as completed, and UncompleteMonth has to take that
    // entry out again.
    EXPECT_TRUE(DCSession::Instance().DailyProgress().CheckMonthOpenning({2028, 2, 1}));
    Calendar().UncompleteMonth();
    EXPECT_TRUE(DCSession::Instance().DailyProgress().GetCompletedMonths().empty());
}

TEST(DailyCalendar, ADeveloperCanTurnItsPages) {
    const Profile profile;
    DailyHistory().Write();
    Playtest game;
    OpenCalendar(game);
    PelmoraDCController& host = MenuDCScreen::Find()->DailyChallenge();

    // Five months back from December would be July, but the range begins in November, so the move
    // stops there.
    host.MoveMonth(-5);
    EXPECT_EQ(host.Data().selectedMonthDate, host.EarliestMonth());
    // Steps count from zero, so step 1 shows the page named dc_tutorial_2.
    for (const int step : {0, 1}) host.SetTutorial(step);
    game.Wait(1.5);
    EXPECT_TRUE(game.Look().Find("dc_tutorial_2"));
}

TEST(DailyCalendar, TheDemoSolvesADayInASecondAndLeavesThePlayersStoreAlone) {
    TestUi ui;
    // The demo runs on the bare stage without a Playtest, and so without the usual start screen.
    auto* demo = Templates::Create<DemoController>(DemoController::Template, GameWindow::Instance().Stage());
    demo->Start();
    // These presses lead through the three tutorial pages, which cover the calendar until then.
    for (const char* button : {"continue", "continue", "dc_ok"}) ui.Press(button);
    EXPECT_TRUE(Sight::Take().Shows("orientation: Portrait, canvas resolution: (1125.0, 2120.0), tier: tallPhone"));
    ui.Press("debug");
    EXPECT_FALSE(Sight::Take().Shows("tier:"));

    ui.Press("play");
    ui.Wait(0.9);
    // After 0.9 seconds the day is still open, which shows that the solving takes time and is not
    // applied at once.
    EXPECT_TRUE(Sight::Take().Shows("0/31"));
    ui.Wait(2);
    EXPECT_TRUE(Sight::Take().Shows("1/31"));
    // The demo counted a solved day, yet the session's own store has none, so the two do not share
    // their progress.
    EXPECT_TRUE(DCSession::Instance().DailyProgress().GetCompletedLevels().empty());
}

TEST(DailyCalendar, MidnightOpensTheNextDayAndTheNextMonth) {
    const Profile profile;
    DailyHistory().Solved({2026, 12, 26}, 1).Write();
    Playtest game;
    OpenCalendar(game);

    // One second before midnight, so the two seconds of waiting carry the open calendar into the
    // 27th without reopening it.
    game.SetDate({2026, 12, 26, 23, 59, 59});
    game.Wait(2);
    EXPECT_EQ(PlayableDays(game), 27);

    game.SetDate({2026, 12, 31, 23, 59, 59});
    game.Wait(2);
    EXPECT_EQ(PlayableDays(game), 31);
    // The month on show stays December even though January has begun. The new month is reached by
    // the arrow and offers just its first day.
    EXPECT_TRUE(game.Look().Shows("1/31"));
    game.Press("month_next");
    EXPECT_TRUE(game.Look().Shows("January 2027"));
    EXPECT_EQ(PlayableDays(game), 1);
}

TEST(DailyCalendar, AClockSetBackBeforeTheInstallLosesNoDay) {
    const Profile profile;
    DailyHistory().Solved({2026, 12, 20}, 3).Write();
    {
        // The inner block ends the first run before the second one starts, so the second can know
        // only what was saved.
        Playtest game;
        OpenCalendar(game);
        game.SetDate({2025, 6, 10, 12});
        game.Wait(1);
        Swipe(game, 150);
        // The install in December 2026 now lies in the future. The range shrinks to the present
        // month alone, and both arrows disappear.
        EXPECT_TRUE(game.Look().Shows("June 2025"));
        EXPECT_FALSE(game.Look().Find("month_previous") || game.Look().Find("month_next"));
        game.Press("play");
        game.Await("Game");
    }
    Playtest game;
    OpenCalendar(game);
    // The clock is back at its default here. The three days from the 20th to the 22nd must have
    // survived a game played under the wrong date.
    EXPECT_TRUE(game.Look().Shows("December 2026") && game.Look().Shows("3/31"));
}

TEST(DailyCalendar, TheWeekBeginsAsTheLocaleSays) {
    for (const auto& [locale, first, last] :
         {std::tuple{"en_US.UTF-8", "sun_short", "sat_short"}, {"en_GB.UTF-8", "mon_short", "sun_short"}}) {
        const Profile profile;
        // The variable has to be set before the Playtest starts for the app to pick it up.
        qputenv("LANG", locale);
        DailyHistory().Write();
        Playtest game({.window = {540, 1200}}); // tall enough for the weekday names
        OpenCalendar(game);

        const Sight sight = game.Look();
        const auto column = [&](const char* key) { return sight.Find(key)->rect.center().x(); };
        // Seven columns share 540 pixels, about 77 each, so a centre below 90 belongs to the first
        // column and one above 420 to the last.
        EXPECT_LT(column(first), 90);
        EXPECT_GT(column(last), 420);
        // 1 December 2026 is a Tuesday and the 27th a Sunday. The days have to move along with the
        // names: the 27th stands in the first column for en_US and in the last for en_GB.
        EXPECT_NEAR(DayCell(game, 1).rect.center().x(), column("tue_short"), 1);
        EXPECT_NEAR(DayCell(game, 27).rect.center().x(), column("sun_short"), 1);
    }
}

// A tall phone that is not very tall has no room for the weekday names. Its layout leaves room for a home bar, which a
// screen without one takes back; the play button then still keeps clear of the tab bar.
TEST(DailyCalendar, APhoneShowsTheWeekdaysOnlyWhenTallEnough) {
    // A ratio of 2, as in 540 by 1080, is still too short for the names, while 450 by 1000 and 540
    // by 1200 are both about 2.22 and have room.
    const std::tuple<QSize, bool, double> windows[] = {
        {{540, 1080}, false, 50}, {{450, 1000}, true, 50}, {{540, 1200}, true, 50}, {{540, 960}, false, 0}};
    for (const auto& [window, weekdays, roomTakenBack] : windows) {
        const Profile profile;
        DailyHistory().Write();
        Playtest game({.window = window});
        OpenCalendar(game);

        const Sight sight = game.Look();
        EXPECT_EQ(sight.Find("mon_short") != nullptr, weekdays) << window.height();
        const auto* main = Calendar().view->property("mainTransform").value<AnchoredItem*>();
        // Measures how far the lower edge of the layout reaches below its parent; 0 means that the
        // two edges meet.
        EXPECT_NEAR(main->y() + main->height() - main->parentItem()->height(), roomTakenBack, 0.01) << window.height();
        EXPECT_LT(sight.Find("play")->rect.bottom(), sight.Find("tab_daily")->rect.top()) << window.height();
        for (const SeenItem& item : sight.items) {
            // One pixel of slack on each side allows for rounding in the scaled layout.
            EXPECT_TRUE(QRectF(-1, -1, window.width() + 2, window.height() + 2).contains(item.rect) && !item.overflows)
                << (item.name + item.text).toStdString();
        }
    }
}

TEST(DailyCalendar, FollowsATabletThatIsTurned) {
    const Profile profile;
    DailyHistory().Write();
    Playtest game({.window = {768, 1024}, .tablet = true});
    OpenCalendar(game);
    // Turns to landscape, then to a flatter landscape, then to portrait, all within one run, so
    // each layout has to undo the one before.
    for (const QSize size : {QSize(1024, 768), QSize(1024, 640), QSize(640, 1024)}) {
        GameWindow::Instance().resize(size);
        game.Wait(0.5);
        game.Frame();
        ExpectCupAtRest();
        for (const SeenItem& item : game.Look().items) {
            EXPECT_TRUE(QRectF(-1, -1, size.width() + 2, size.height() + 2).contains(item.rect) && !item.overflows)
                << (item.name + item.text).toStdString();
        }
        // Works in both directions: at 1024 by 768 the title has to end to the left of the 6th,
        // and at 640 by 1024 it must not.
        EXPECT_EQ(game.Look().Find("dc_title")->rect.right() < DayCell(game, 6).rect.left(),
                  size.width() > size.height());
    }
}

} // namespace
