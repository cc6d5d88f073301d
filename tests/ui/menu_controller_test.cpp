/*
 * Drives the menu controller with short scripts and compares the stack, the origin given to
 * analytics and the state of input with what is expected. A fixture replaces the real screens with
 * a few plain ones, so results depend on the controller and not on game content. Several tests act
 * in the middle of an animation on purpose, so the lengths of their waits are part of what they
 * check.
 */
#include "ui/menu_controller.h"

#include <QFile>

#include "support/test_ui.h"
#include "ui/menu_popup.h"

namespace {

// Upper-case names are sliding pages, lower-case ones popups that analytics ignores.
struct Stack : TestUi {
    Stack() {
        // Emptied first, so that any name not registered below is unknown to the controller.
        menu.Registry() = {};
        for (const char* name : {"Main Menu", "Game", "Splash Screen", "A", "B"})
            Register(name, "MenuScreen { appearAnimation: MenuScreen.Slide; disableElementUnderIt: true; Page {} }");
        for (const char* name : {"p", "q"})
            Register(name, "MenuScreen { appearAnimation: MenuScreen.PopUp; dontTrackParamFrom: true; PopupFrame {} }");
    }

    void Run(const QString& step) {
        // The first word is the verb and the rest the name, so "open Main Menu" splits into "open"
        // and "Main Menu". For "close" the name is empty.
        const QString verb = step.section(' ', 0, 0), name = step.section(' ', 1);
        if (verb == "open" || verb == "rush") menu.OpenMenu(name);
        if (verb == "silent") menu.SilentOpenScreen(name);
        if (verb == "tab") menu.OpenScreenAndCleanQueue(name, "Main Menu");
        if (verb == "close") menu.CloseCurrentScreen();
        if (verb == "drop") menu.CloseCurrentScreen(true);
        if (verb == "back") menu.BackToScreen(name);
        if (verb == "trim") menu.CloseScreensUnderCurrent(name);
        if (verb == "play") menu.StartNewGame();
        if (verb == "return") menu.BackToStartScreenIfNeeded();
        // One second lets an animation finish. After 0.2 seconds it is still running, so the step
        // that follows a "rush" interrupts it.
        Wait(verb == "rush" ? 0.2 : 1);
    }

    // A screen that is not drawn stands in brackets.
    QString Describe() const {
        QStringList names;
        for (const MenuScreen* screen : menu.Stack())
            names << (screen->isVisible() ? screen->Name : '(' + screen->Name + ')');
        return names.join(' ');
    }
};

TEST(MenuController, StackOperations) {
    // Opening a popup leaves the origin alone, yet the popup is the origin of a page opened from
    // it: "rush p,open A" gives "p". A drop, unlike a close, does not record the screen that was
    // left. Going back to a name that is not on the stack, or to the current screen, closes just
    // the current one. A return does nothing if the stack has no main menu, as in the last case.
    const struct {
        const char* steps;
        const char* stack;
        const char* cameFrom;
    } cases[] = {
        {"open Nothing,silent Nothing,tab Nothing", "Main Menu", "newsession"},
        {"close,close", "", "Main Menu"},
        {"open A", "(Main Menu) A", "Main Menu"},
        {"open A,open p", "(Main Menu) A p", "Main Menu"},
        {"open A,close", "Main Menu", "A"},
        {"open A,drop", "Main Menu", "Main Menu"},
        {"rush A,open p", "Main Menu A p", "Main Menu"},
        {"rush p,open A", "(Main Menu) p A", "p"},
        {"rush A,close", "Main Menu", "A"},
        {"open A,rush p,close,close,open A", "(Main Menu) A", "Main Menu"},
        {"rush A,drop", "Main Menu", "Main Menu"},
        {"open A,open B,open p,back Main Menu", "Main Menu", "B"},
        {"open p,open q,back Main Menu", "Main Menu", "newsession"},
        {"open A,open B,back Nothing", "(Main Menu) A", "B"},
        {"open A,open B,back B", "(Main Menu) A", "B"},
        {"open A,open B,trim B,trim Nothing", "(Main Menu) (A) B", "A"},
        {"open A,open p,tab B", "(Main Menu) B", "p"},
        {"open A,silent B", "(Main Menu) A (B)", "Main Menu"},
        {"silent A,open Game", "(Main Menu) (A) Game", "A"},
        {"silent A,open Game,close", "(Main Menu) A", "Game"},
        {"play,open A,open p,play", "(Main Menu) Game", "A"},
        {"open Game,rush p,return", "Main Menu", "newsession"},
        {"drop,open A,open p,return", "A p", "newsession"},
    };
    for (const auto& [steps, stack, cameFrom] : cases) {
        SCOPED_TRACE(steps);
        Stack ui;
        ui.Run("open Main Menu");
        for (const QString& step : QString(steps).split(',')) ui.Run(step);
        EXPECT_EQ(ui.Describe(), stack);
        EXPECT_EQ(Marketing::Instance().ScreenFrom(), cameFrom);
        EXPECT_EQ(MenuScreen::RunningAnimationsCount(), 0);
        // Closed screens must be destroyed, not just taken off the stack.
        EXPECT_EQ(MenuController::AllScreens().size(), std::ssize(ui.menu.Stack())) << "a closed screen lives on";
        // An opening page pushes the panel below it aside, so each panel must be back in place
        // afterwards.
        for (const MenuScreen* screen : ui.menu.Stack()) EXPECT_EQ(screen->panel->AnchoredPosition(), QPointF());
        // The stack is empty after "close,close". A screen opened silently is on top without being
        // drawn, and then it must not take input.
        if (const MenuScreen* top = ui.menu.CurrentScreen()) {
            EXPECT_EQ(top->IsInputEnabled(), top->isVisible());
        }
    }
}

TEST(MenuController, InputWaitsForTheAnimationsAndTheLowerPanelGivesWay) {
    Stack ui;
    ui.Run("open A");
    MenuScreen* below = ui.menu.CurrentScreen();
    ui.menu.OpenMenu("B");
    ui.Wait(0.4);
    // 0.4 seconds in, the new page is still sliding and has pushed the lower panel more than half
    // its width to the left. The frame rate is raised for as long as that lasts.
    EXPECT_LT(below->panel->AnchoredPosition().x(), -0.5 * below->width());
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // The back key is ignored during the animation: both pages stay on the stack and are drawn.
    ui.Back();
    EXPECT_EQ(ui.Describe(), "A B");

    ui.Wait(0.2);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    ui.Press("back");
    // Closing takes the page off the stack at once, while the page below waits for the animation,
    // between 0.3 and 0.45 seconds, before it takes input.
    EXPECT_EQ(ui.Describe(), "A");
    ui.Wait(0.3);
    EXPECT_FALSE(below->IsInputEnabled());
    ui.Wait(0.15);
    EXPECT_TRUE(below->IsInputEnabled());
}

TEST(MenuController, AScreenHiddenInMidAnimationDoesNotHoldUpQueuedScreens) {
    Stack ui;
    const QPointer<MenuScreen> queued = ui.menu.GeneratePopUp({});
    // The popup is not deleted right away: the pointer still holds after the next page has been
    // hidden, and is null only once another popup has opened.
    ui.menu.DestroyScreen(queued);
    ui.Run("rush A");
    EXPECT_EQ(MenuScreen::RunningAnimationsCount(), 1);
    // Hiding a page in mid-animation must also take it out of the count of running animations.
    ui.menu.CurrentScreen()->HideScreen();
    EXPECT_EQ(MenuScreen::RunningAnimationsCount(), 0);
    EXPECT_TRUE(queued);
    ui.Run("open p");
    EXPECT_FALSE(queued);
}

TEST(MenuController, AScreenThatIsClosedAlreadyClosesNoOther) {
    Stack ui;
    ui.Run("open Main Menu");
    ui.Run("open A");
    const QPointer<MenuScreen> left = ui.menu.CurrentScreen();
    // A long absence takes the player back to the start, in the frame in which the screen's own farewell ends.
    ui.menu.BackToStartScreenIfNeeded();
    // The page has left the stack but its object still exists, so its own call to close can still
    // arrive. That call must not take the main menu with it.
    ASSERT_TRUE(left);
    left->CloseMenu();
    ui.Wait(1);
    EXPECT_EQ(ui.Describe(), "Main Menu");

    ui.Run("open B");
    MenuScreen* tappedTwice = ui.menu.CurrentScreen();
    tappedTwice->CloseMenu();
    // The second call comes in the same frame, when the main menu is already the current screen.
    tappedTwice->CloseMenu();
    ui.Wait(1);
    EXPECT_EQ(ui.Describe(), "Main Menu");
}

TEST(MenuController, OnlyANewPlayerStartsInAGame) {
    for (const bool passed : {false, true}) {
        Stack ui;
        // Has to be set before the main menu opens, because that is when the choice is made.
        GameData::Instance().SetMulticolorTutorShown(passed);
        GameData::Instance().SetStartedGame("saved", Difficulty::multicolor);
        ui.menu.OpenSplash();
        ui.menu.OpenMainMenu();
        EXPECT_EQ(ui.Describe(), passed ? "Main Menu" : "(Main Menu) Game");
        if (passed) {
            // Opening the menu must not use up or overwrite the game that was saved.
            EXPECT_EQ(GameData::Instance().StartedGameData(Difficulty::multicolor), "saved");
        }
    }
}

TEST(MenuController, PostponedActionKeepsInputOffThroughTheAppearAnimation) {
    Stack ui;
    ui.menu.OpenMenu("A");
    MenuScreen* screen = ui.menu.CurrentScreen();
    int runs = 0;
    screen->PostponeAndBlockRaycast([&] { ++runs; }, 1);
    // The slide is over by now, but the postponed action is due only after one second and keeps
    // input off until then.
    ui.Wait(0.9);
    EXPECT_FALSE(screen->IsInputEnabled());
    ui.Wait(0.2);
    // With no delay the action runs within the call, so input is back without another wait.
    screen->PostponeAndBlockRaycast([&] { ++runs; }, 0);
    EXPECT_TRUE(screen->IsInputEnabled());
    EXPECT_EQ(runs, 2);
}

TEST(MenuController, EverySoundHasItsClipAndFollowsTheSettings) {
    TestUi ui;
    QStringList played;
    int vibrations = 0;
    Audio::Instance().Played.Connect(&ui, [&](const QString& clip) { played << clip; });
    ui.menu.Haptics = [&](HapticPattern) { ++vibrations; };
    GameData::Instance().SetIsSoundEnabled(true);
    GameData::Instance().SetIsVibrationEnabled(false);
    // Relies on CoinsAchieve being the last code: one added after it would not be played here.
    for (int code = 0; code <= static_cast<int>(SoundCode::CoinsAchieve); ++code) ui.menu.PlaySound(SoundCode{code});
    // Counts distinct clips, as the list may hold a clip more than once.
    EXPECT_EQ(QSet(played.begin(), played.end()).size(), 16);
    for (const QString& clip : played)
        EXPECT_TRUE(QFile::exists(Paths::Share("sounds/" + clip + ".wav"))) << qPrintable(clip);

    played.clear();
    ui.Show("PrimaryButton { objectName: 'button' }");
    ui.Press("button");
    GameData::Instance().SetIsSoundEnabled(false);
    GameData::Instance().SetIsVibrationEnabled(true);
    ui.menu.PlaySound(SoundCode::Mistake);
    ui.menu.PlaySound(SoundCode::ButtonClick);
    // Only the press made while sound was on is in the list. Of the two sounds played after the
    // switch to vibration, just one vibrates.
    EXPECT_EQ(played, QStringList{"button_click"});
    EXPECT_EQ(vibrations, 1);
}

} // namespace
