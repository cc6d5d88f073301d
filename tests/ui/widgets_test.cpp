/*
 * Checks the interface's widgets one by one. Most tests put a snippet of QML on the page of a
 * TestUi, keep the widget that it creates, act on it with fingers and time, and compare what it
 * shows or what its callbacks recorded with the expected state. Only the top bar is tested in a
 * whole running game. Within a test the steps build on each other, since positions, counters and
 * recorded clicks carry over, so their order matters.
 */
#include "engine/items/rounded_rect.h"
#include "support/board_player.h"
#include "support/test_ui.h"
#include "ui/base_colors.h"
#include "ui/widgets/aligner.h"
#include "ui/widgets/button_multi_graphic.h"
#include "ui/widgets/buttons_set.h"
#include "ui/widgets/decorations.h"
#include "ui/widgets/menu_button_toggle.h"
#include "ui/widgets/routine_animation.h"
#include "ui/widgets/slider_ext.h"
#include "ui/widgets/swipe_catcher.h"
#include "ui/widgets/tab_bar_view.h"
#include "ui/widgets/tooltip.h"

namespace {

using testing::ElementsAre;

// A language that runs from right to left has the back button on the right and the other controls on the left.
TEST(TopBar, StartsFromTheSideWhereTheLanguageStarts) {
    for (const auto& [lang, backIcon] :
         {std::pair("en_US.UTF-8", "icons/back"), std::pair("ar_EG.UTF-8", "icons/back_rtl")}) {
        SCOPED_TRACE(lang);
        const Profile profile;
        // Set before the game is constructed, so that it starts in this language.
        qputenv("LANG", lang);
        Playtest game;
        BoardPlayer player(game);
        const Sight sight = game.Look();
        const bool fromRight = backIcon != QString("icons/back");
        EXPECT_EQ(sight.Find("back")->rect.center().x() > 270, fromRight);
        EXPECT_EQ(sight.Find("settings")->rect.center().x() < 270, fromRight);
        const auto* back = MenuController::Instance().CurrentScreen()->findChild<QQuickItem*>("back");
        EXPECT_EQ(back->property("icon").toString(), backIcon);
        game.Press("back");
        game.Await("Main Menu");
    }
}

TEST(ButtonsSet, AReusedButtonForgetsItsLastRound) {
    TestUi ui;
    auto* set = ui.Show<ButtonsSet>("ButtonColumn { anchors.centerIn: parent }");
    QStringList clicks;
    MenuButton* first = set->AddButton([&] { clicks << "old"; })->SetCaption("popup_continue", {}, {}, "Level 3");
    first->SetupButton("icons/close", [&] { clicks << "side"; })->SetIcon("play", true, true);
    set->AddButton({}, "popup_ok")->SetupColors(ColorsScheme::Disabled);
    set->AddButton({}, "tab_main")->SetupColors(ColorsScheme::WhiteFade);
    set->Done();
    ui.Inspect("Buttons");
    EXPECT_THAT(ui.Texts(), ElementsAre("Continue", "Level 3", "OK", "Home"));
    ui.Press("side");

    // Adding after Done begins a new round, which hands out the first button again. The comparison
    // of pointers matters: on a fresh button the checks below would prove nothing.
    EXPECT_EQ(set->AddButton([&] { clicks << "new"; }, "popup_continue"), first);
    set->Done();
    ui.Press("popup_continue");
    // The second line, the side button and the two other buttons of the first round must all be
    // gone.
    EXPECT_THAT(ui.Texts(), ElementsAre("Continue"));
    EXPECT_FALSE(Sight::Take().Find("side"));
    EXPECT_THAT(clicks, ElementsAre("side", "new"));
    EXPECT_EQ(set->Count(), 1);
}

// Both lines make room for the side button, more while it shows; a button without one keeps its template's room.
TEST(MenuButton, NarrowsItsLinesForItsSideButton) {
    TestUi ui;
    const MenuScreen* page = ui.Show(R"(
        PrimaryButton { objectName: "sided"; key: "popup_continue"; subKey: "tab_main" }
        PrimaryButton { objectName: "plain"; y: 400; subButton: null; labelInset: 40; key: "popup_ok" })");
    auto* sided = page->findChild<MenuButton*>("sided");
    auto* plain = page->findChild<MenuButton*>("plain");
    // The width that each of the two lines gives up, caption first.
    const auto narrowing = [](const MenuButton* button) {
        return std::pair(button->width() - button->Caption->width(), button->width() - button->Subtext->width());
    };
    EXPECT_EQ(narrowing(sided), std::pair(150.0, 150.0));
    sided->SetupButton("icons/close", [] {});
    EXPECT_EQ(narrowing(sided), std::pair(250.0, 250.0));
    // An empty icon takes the side button away, and the lines get back the 100 that it cost them.
    sided->SetupButton({}, nullptr);
    EXPECT_EQ(narrowing(sided), std::pair(150.0, 150.0));

    plain->SetupButton("icons/close", [] {});
    // The caption is set again after the side button, so that a narrowing caused by either call
    // would show in the width.
    plain->SetCaption("popup_ok");
    EXPECT_EQ(plain->width() - plain->Caption->width(), 40);
}

TEST(MenuButtonToggle, FollowsItsSettingAndWritesOnlyChanges) {
    TestUi ui;
    auto* toggle = ui.Show<MenuButtonToggle>("OptionRow { key: 'app_name'; showsSwitch: true }");
    bool setting = true;
    int writes = 0;
    toggle->Configure([&] { return setting; }, [&](bool value) { setting = value, ++writes; });
    // The setting is already true, so this must not write. The two presses below then make exactly
    // two writes.
    toggle->SetToggle(true);
    EXPECT_TRUE(toggle->IsOn());
    ui.Press("switch");
    EXPECT_FALSE(toggle->IsOn());
    // A press on the caption switches the row just as one on the switch does.
    ui.Press("app_name");
    EXPECT_EQ(std::pair(setting, writes), std::pair(true, 2));

    toggle->Suspend(true);
    EXPECT_FALSE(toggle->ShowsOn() || toggle->ShowsOff());
    // A suspended toggle shows neither state, so this counts as a change and is written, although
    // the setting is already true.
    toggle->SetToggle(true);
    EXPECT_EQ(writes, 3);
    // Changed behind the toggle's back: when the suspension ends, it must read the setting again
    // and not show the true it was last given.
    setting = false;
    toggle->Suspend(false);
    EXPECT_TRUE(toggle->ShowsOff());
}

TEST(TabBar, LeadsBetweenTheThreeScreens) {
    TestUi ui;
    // Emptied so that the bar can lead only to the three stub screens registered below.
    ui.menu.Registry() = {};
    for (const auto& [name, tab] :
         {std::pair("Main Menu", "Main"), {"DC Screen", "DailyChallenge"}, {"Collection", "MyCollection"}})
        ui.Register(name, QByteArray("MenuScreen { Page { TabBar { current: TabBarView.") + tab + " } } }");
    ui.menu.OpenMenu("Main Menu");
    const auto stackAfter = [&](const char* tab) {
        ui.Press(tab);
        ui.Wait(1);
        return Sight::Take().screens.join(" > ");
    };
    EXPECT_EQ(stackAfter("tab_main"), "Main Menu");
    EXPECT_TRUE(Sight::Take().Shows("26"));
    EXPECT_EQ(stackAfter("tab_daily"), "Main Menu > DC Screen");
    // The collection takes the place of the daily screen instead of covering it, so the stack
    // never grows beyond the main menu and one tab.
    EXPECT_EQ(stackAfter("tab_collection"), "Main Menu > Collection");
    EXPECT_EQ(stackAfter("tab_main"), "Main Menu");
}

TEST(Tooltip, FadesInAndOutAndTakesTapsOnlyMeanwhile) {
    TestUi ui;
    auto* tooltip = ui.Show<Tooltip>("Bubble { key: 'app_name' }");
    int taps = 0;
    tooltip->Clicked.Connect(&ui, [&] { ++taps; });
    tooltip->ShowTooltip();
    ui.Wait(0.2);
    EXPECT_NEAR(tooltip->opacity(), 1, 1e-6);
    ui.Tap({20, 20});
    // With the 0.2 s above, 1.6 s have passed since the tooltip was shown, and it must have gone
    // by itself. The second tap hits the same spot but no longer counts.
    ui.Wait(1.4);
    EXPECT_EQ(tooltip->opacity(), 0);
    ui.Tap({20, 20});
    EXPECT_EQ(taps, 1);
}

TEST(SwipeCatcher, TakesSidewaysSwipesAndLeavesTapsAndScrollingToOthers) {
    TestUi ui;
    auto* catcher = ui.Show<SwipeCatcher>(R"(ScrollList { objectName: "list"; anchors.fill: parent
        SwipeCatcher { width: parent.width; height: 5000; Tappable { anchors.fill: parent } } })");
    QList<int> heard;
    catcher->onSelectedPageChanged.Connect(&ui, [&](int side) { heard << side; });
    // Taps are recorded as 0 in the same list as the swipes' sides, so that one comparison covers
    // both kinds and their order.
    catcher->findChild<Tappable*>()->Clicked.Connect(&ui, [&] { heard << 0; });
    ui.Drag({300, 500}, {100, 520});
    // This drag and the next mark the border: 11 sideways is a swipe, while 10 is still a tap.
    ui.Drag({300, 500}, {311, 500});
    ui.Drag({300, 500}, {310, 500});
    // Mostly vertical, so it belongs to the list and adds nothing to what was heard. The list ends
    // up further than the 500 that the finger travelled.
    ui.Drag({300, 800}, {280, 300});
    EXPECT_THAT(heard, ElementsAre(1, -1, 0));
    EXPECT_GT(ui.menu.CurrentScreen()->findChild<QQuickItem*>("list")->property("contentY").toDouble(), 500);
}

TEST(SliderExt, FollowsTheFingerWithinItsRange) {
    TestUi ui;
    auto* slider = ui.Show<SliderExt>("Slider { width: parent.width / 2; maxValue: 10 }");
    double setting = 4;
    slider->Configure([&] { return setting; }, [&](double value) { setting = value; }, "{0:F1} s");
    EXPECT_EQ(slider->Text(), "4.0 s");
    // Halfway along the slider, which gives 5 out of 10.
    ui.Tap({135, 20});
    EXPECT_NEAR(setting, 5, 0.01);
    // The finger leaves the slider's end far behind, and the value stops at exactly maxValue.
    ui.Drag({135, 20}, {500, 20});
    EXPECT_EQ(setting, 10);
}

TEST(RoutineAnimation, CallsBackExactlyOnce) {
    TestUi ui;
    int completions = 0;
    RoutineAnimation animation([]() -> Routine { co_await WaitSeconds(1); }, &ui);
    const auto start = [&] {
        animation.SetOnComplete([&] { ++completions; });
        animation.Start();
    };
    start();
    ui.Wait(1.1);
    // The routine has ended by itself and called back, so stopping it now must not call back
    // again.
    animation.Stop(true);
    EXPECT_EQ(completions, 1);
    start();
    // Stops without calling back. The wait outlasts the routine's one second, to show that it
    // doesn't carry on in secret.
    animation.Stop(false);
    ui.Wait(2);
    EXPECT_EQ(completions, 1);
    // The callback of the second start is still owed, so it is delivered although the animation no
    // longer runs.
    animation.Stop(true);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(animation.IsRunning());
}

TEST(Decorations, MoveByThemselves) {
    TestUi ui;
    const MenuScreen* page = ui.Show(R"(
        ObjectPulsation { delayMax: 0 }
        FlashAnimation {}
        AutoMovement { rotationSpeed: 90; Item {} Item {} Item {} }
        HandCursor { SvgImage { source: "icons/hand" } })");
    auto* rays = page->findChild<AutoMovement*>();
    const auto* hand = page->findChild<HandCursor*>();
    // Spreads the three children evenly over the circle, 360 / 3 = 120 degrees apart, so the last
    // one stands at 240.
    rays->PlaceAround();
    ui.Down(1, {270, 540});
    ui.Wait(1);
    EXPECT_NEAR(page->findChild<ObjectPulsation*>()->scale(), 1.1, 0.02);
    // The flash has removed itself from the page within the second.
    EXPECT_FALSE(page->findChild<FlashAnimation*>());
    // One second at 90 degrees per second; the tolerance allows for the length of frames.
    EXPECT_NEAR(rays->rotation(), 90, 4);
    EXPECT_EQ(rays->childItems()[2]->rotation(), 240);
    EXPECT_EQ(std::pair(hand->x(), hand->opacity()), std::pair(562.5, 1.0));
    ui.Up(1);
    ui.Wait(1);
    EXPECT_NEAR(page->findChild<ObjectPulsation*>()->scale(), 0.9, 0.02);
    EXPECT_EQ(hand->opacity(), 0);
}

// The hand leaves with the first finger, though another stays down; a finger that joins it changes nothing.
TEST(HandCursor, GoesWithTheFirstFinger) {
    TestUi ui;
    const auto* hand = ui.Show<HandCursor>("HandCursor { SvgImage { source: 'icons/hand' } }");
    ui.Down(1, {270, 540});
    ui.Down(2, {100, 100});
    ui.Wait(0.5);
    ui.Up(2);
    ui.Wait(0.5);
    EXPECT_EQ(std::pair(hand->x(), hand->opacity()), std::pair(562.5, 1.0));

    ui.Down(2, {100, 100});
    ui.Up(1);
    // The hand is still opaque 0.15 s after its finger has left, and has faded completely by 0.45
    // s.
    ui.Wait(0.15);
    EXPECT_EQ(hand->opacity(), 1);
    ui.Wait(0.3);
    EXPECT_EQ(hand->opacity(), 0);
    ui.Move(2, {135, 100});
    // The hidden hand follows the remaining finger without reappearing. Its x is in the page's
    // units, a fixed multiple of the finger's: 562.5 / 270 = 281.25 / 135.
    EXPECT_EQ(std::pair(hand->x(), hand->opacity()), std::pair(281.25, 0.0));
    ui.Up(2);
}

TEST(ButtonMultiGraphic, TintsWhilePressedUnlessACatcherCoversIt) {
    TestUi ui;
    const auto* body = ui.Show<ButtonMultiGraphic>(R"(
        ButtonMultiGraphic { width: 400; height: 400; pressedColor: "black"; RoundedRect { color: Theme.blue } }
        CorvRaycaster { width: 200; height: 200 })")
                           ->findChild<RoundedRect*>();
    // The page has about 2.08 units to one of the finger's. So x = 150 is about 312, on the button
    // but beyond the 200 wide catcher, and x = 50 is about 104, under the catcher.
    for (const auto& [x, held] : {std::pair(150.0, QColor(Qt::black)), {50.0, BaseColors::MainBlue}}) {
        ui.Down(1, {x, 50});
        ui.Wait(0.2);
        // Compared by name, which leaves out the alpha.
        EXPECT_EQ(body->Color().name(), held.name());
        ui.Up(1);
        ui.Wait(0.2);
    }
}

TEST(Aligner, MovesItsParent) {
    TestUi ui;
    auto* aligner =
        ui.Show<Aligner>("AnchoredItem { Aligner { text: count } Label { id: count; width: 300; text: '12/34' } }");
    aligner->Align();
    const double textWidth = aligner->parentItem()->findChild<RichText*>()->implicitWidth();
    // The parent moves left by half the sum of the label's width and its text's: a text 100 wide
    // would give -(300 + 100) / 2 = -200.
    EXPECT_EQ(aligner->parentItem()->property("anchoredPosition"), QPointF(-(300 + textWidth) / 2, 0));
}

} // namespace
