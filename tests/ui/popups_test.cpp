/*
 * Drives the popups as a player would, by pressing controls, going back or tapping beside them,
 * and checks which callbacks run, when they run and what stays on the menu's stack. A test
 * registers or opens a popup through `ui.menu` or the popup's own static function, with callbacks
 * that write to local variables. Many callbacks come only once the popup has closed, so the tests
 * look both before and after a wait.
 */
#include "support/log_watch.h"
#include "support/test_ui.h"
#include "ui/menu_popup.h"
#include "ui/popups/android_storage_permission.h"
#include "ui/popups/custom_action_sheet.h"
#include "ui/popups/menu_custom_popup.h"
#include "ui/popups/menu_tutu_message.h"

namespace {

TEST(MenuPoPup, ClosesBeforeAfterOrNotAtAll) {
    // A null control stands for the back key. `heard` records the signal and whether the popup was
    // still open when it came. dontCloseOnAction wins over closeBeforeAction, yet does not keep a
    // cancel from closing. Back counts as a cancel only where there is a close_text; without one
    // it does nothing.
    const struct {
        Json settings;
        const char* control;
        const char* heard;
        bool staysOpen;
    } cases[] = {
        {Json::object(), "action", "action while open", false},
        {{{"closeBeforeAction", true}}, "action", "action once closed", false},
        {{{"closeBeforeAction", true}, {"dontCloseOnAction", true}}, "action", "action while open", true},
        {{{"close_text", "action_bar_cancel"}, {"dontCloseOnAction", true}}, "cancel", "cancel while open", false},
        {{{"close_text", "action_bar_cancel"}, {"closeBeforeAction", true}}, nullptr, "cancel once closed", false},
        {Json::object(), nullptr, "", true},
    };
    // Taken by value, since the settings are completed below and the table is const.
    for (auto [settings, control, expected, staysOpen] : cases) {
        SCOPED_TRACE(settings.dump());
        TestUi ui;
        settings["action_text"] = "popup_ok";
        ui.menu.Registry().Add({{"popups", {{"Ask", settings}}}});
        MenuPoPup* popup = ui.menu.OpenPopUp("Ask");
        QString heard;
        const auto state = [&] { return QString(ui.menu.IsScreenOpened("Ask") ? " while open" : " once closed"); };
        popup->onAction.Connect(&ui, [&] { heard += "action" + state(); });
        popup->onCancel.Connect(&ui, [&] { heard += "cancel" + state(); });
        ui.Wait(1);
        control ? ui.Press(control) : ui.Back();
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(ui.menu.IsScreenOpened("Ask"), staysOpen);
    }
}

TEST(MenuPoPup, ShowsItsPartsFromTheTopDown) {
    TestUi ui;
    ui.menu.Registry().Add({{"popups",
                             {{"Ask",
                               {{"icon", "icons/heart"},
                                {"icon_text", "+3"},
                                {"caption", "popup_well_done"},
                                {"contentTemplate", ui.WriteTemplate("Badge { text: '7' }")},
                                {"text", "alert_game_mode"},
                                {"action_text", "popup_ok"},
                                {"close_text", "action_bar_cancel"}}}}}});
    // A name that was never registered gives null, not an empty popup.
    EXPECT_FALSE(ui.menu.OpenPopUp("Nothing"));
    EXPECT_TRUE(ui.menu.OpenPopUp("Ask")->GetMainObject<QQuickItem>());
    ui.Inspect("Generic popup");
    // The "7" comes from the content template, which therefore sits between caption and text. The
    // icon has no text and so is not in the list.
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("+3", "Well done!", "7", testing::_, "OK", "Cancel"));
}

TEST(SmallPopups, TutorialMessageKeepsWhatItIsNotGivenAndQuitClosesWithTheFocus) {
    TestUi ui;
    auto* message = ui.menu.OpenGetMenu<MenuTutuMessage>("Tutorial Message");
    message->Configure("app_name", 0, "popup_ok");
    // A blank text, a negative picture number and a missing button key each leave what the first
    // call set.
    message->Configure(" ", -1);
    ui.Wait(1);
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("Pelmora", "OK"));
    EXPECT_EQ(message->property("avatarImage").value<SvgImage*>()->Source(), "art/mascot_cheering");

    ui.menu.OpenMenu("Quit");
    // Losing the focus and getting it back closes Quit, so the message beneath is the current
    // screen again.
    ui.Focus(false);
    ui.Focus(true);
    EXPECT_EQ(ui.menu.CurrentScreen(), message);
}

TEST(CustomActionSheet, StacksItsActionsAndHoldsOneUntilItIsGone) {
    TestUi ui;
    ui.Show("");
    ui.Register("Sheet", "CustomActionSheet { SheetFrame {} }");
    QStringList done;
    // Each action goes on top of the ones before, so Continue, added last, stands above Restart.
    // "Forgotten" is built and then cleared, to show that ClearSheet also drops what is already on
    // the sheet.
    const auto open = [&] {
        auto* sheet = ui.menu.OpenGetMenu<CustomActionSheet>("Sheet");
        sheet->AddActionToTop("Forgotten", {}, true);
        sheet->Build();
        sheet->ClearSheet();
        sheet->AddActionToTop("Restart", [&] { done << "restart"; }, true, "restart", {.ActionAfterClose = true});
        sheet->AddActionToTop("popup_continue", [&] { done << "continue"; });
        sheet->SetStandAloneButton("action_bar_cancel", [&] { done << "cancel"; });
        sheet->Build();
        ui.Wait(1);
    };
    open();
    ui.Inspect("Action sheet");
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("Continue", "Restart", "Cancel"));
    ui.Press("action", 1);
    // Restart was added with ActionAfterClose, so the press only starts the closing; its callback
    // runs within the next half second.
    EXPECT_TRUE(done.isEmpty());
    ui.Wait(0.5);
    open();
    ui.Press("action", 0);
    open();
    ui.Down(1, {270, 100}); // lifted beside a sheet that is already closing
    ui.Back();
    ui.Up(1);
    open();
    ui.Tap({270, 100});
    // Two more sheets were dismissed without choosing an action, yet cancel is heard just once.
    // Had the finger lifted beside the closing sheet counted as well, there would be more.
    EXPECT_THAT(done, testing::ElementsAre("restart", "continue", "cancel"));
    EXPECT_EQ(ui.menu.Stack().size(), 1u);
}

TEST(MenuCustomPopup, WalksThroughItsPagesAndSubmitsOnce) {
    TestUi ui;
    const QString art = ui.WriteTemplate("SvgImage { source: 'art/mascot' }");
    int submits = 0, cancels = 0;
    const CustomPopupParameters parameters{
        .Pages = {{"alert_game_mode", "tab_main", art}, {"quit_title", "tab_daily", art}, {"", "popup_ok", art}},
        .Title = "app_name",
        .Cancelable = true,
        .CancelText = "action_bar_cancel"};
    MenuCustomPopup::OpenPopup(parameters);
    // Opened while the first popup is still up. Back then removes one popup, and it is not this
    // one: it is used below, and its cancel count must stay 0.
    auto* popup = MenuCustomPopup::OpenPopup(
        parameters, [&] { ++submits; }, [&] { ++cancels; });
    ui.Inspect("Paged popup");
    ui.Back();
    EXPECT_EQ(ui.menu.Stack().size(), 1u);

    // Lets every message through while the watch counts them; the empty filter below ends that.
    D::SetFilter([](auto, auto) { return true; });
    const LogWatch log;
    EXPECT_TRUE(popup->GetSlideObject<SvgImage>(2));
    // Three pages have the indices 0 to 2, so both 3 and -1 are out of range. Each gives null and
    // one log line.
    EXPECT_FALSE(popup->GetPage(3));
    EXPECT_FALSE(popup->GetSlideObject<SvgImage>(-1));
    EXPECT_EQ(log.Count("Page index is out of range."), 2);
    D::SetFilter({});

    // The first two buttons turn the page and only the last submits, so the count is still 0
    // before each press.
    for (const char* button : {"tab_main", "tab_daily", "popup_ok"}) {
        EXPECT_EQ(submits, 0);
        ui.Press(button);
    }
    EXPECT_FALSE(ui.menu.CurrentScreen());
    EXPECT_EQ(std::pair(submits, cancels), std::pair(1, 0));
}

TEST(MenuCustomPopup, GrowsToItsContentAndScrollsWhatTheScreenCannotHold) {
    // The list starts 200 high and cannot be scrolled. Content of 700 fits and the list grows to
    // it; content of 5000 stops at 1500, and only then does the list become interactive.
    for (const auto& [wanted, shown] : {std::pair(700, 700), std::pair(5000, 1500)}) {
        TestUi ui;
        const QString content = ui.WriteTemplate(Format(R"(Flickable {{
            id: list; height: 200; interactive: false
            Item {{ id: tall; height: {0} }}
            CustomPopupResizer {{ height: list.height; targetObject: tall; scrollForNotEnoughSpace: list }} }})",
                                                        wanted)
                                                     .toUtf8());
        const auto* list =
            MenuCustomPopup::OpenPopup({.Pages = {{"", "popup_ok", content}}})->GetSlideObject<QQuickItem>(0);
        ui.Wait(1);
        EXPECT_NEAR(list->height(), shown, 0.5);
        EXPECT_EQ(list->property("interactive").toBool(), shown < wanted);
    }
}

TEST(AndroidStoragePermission, AsksFromTheSecondRequestUntilToldNotTo) {
    TestUi ui;
    int completions = 0;
    // Tells whether the request put a dialog on the screen. The first one does not.
    const auto request = [&] {
        AndroidStoragePermission::CreateAndShow(true, [&] { ++completions; });
        return ui.menu.CurrentScreen() != nullptr;
    };
    EXPECT_FALSE(request());
    // "Don't ask" comes last because it ends the asking, even though the choice before it was to
    // allow.
    for (const int choice : {0, 2, 1}) { // not now, allow, don't ask
        const int before = completions;
        ASSERT_TRUE(request());
        ui.Inspect("Storage permission");
        ui.Press("action", choice);
        // The press alone completes nothing; the callback follows within the wait.
        EXPECT_EQ(completions, before);
        ui.Wait(1);
        EXPECT_EQ(completions, before + 1);
    }
    EXPECT_FALSE(request());
    // One for the first request, three for the dialogs and one for the last: a request that shows
    // nothing still completes, so its caller is not left waiting.
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(AndroidStoragePermission::ShowCount(), 3);
    EXPECT_THAT(Files::Read(Paths::State("analytics.jsonl")).value().toStdString(),
                testing::AllOf(testing::HasSubstr("g_allow_storage_open"), testing::HasSubstr("dont_ask")));
}

TEST(SelectPopup, ItsSwitchStopsLaterShowings) {
    TestUi ui;
    ui.Register("Choice", "StoragePermission { dontShowAsToggle: true }");
    const auto show = [&] {
        return ui.menu.OpenGetMenu<SelectPopup>("Choice")->Show(
            {.Id = "tip", .Actions = {{"Fine"}}, .DontShowAgainToggle = true, .DontShowAgainText = "Never again"});
    };
    ASSERT_TRUE(show());
    ui.Press("switch");
    ui.Press("action");
    // OpenGetMenu has opened the screen by the time Show refuses, so the next line checks that it
    // was taken away again.
    EXPECT_FALSE(show());
    EXPECT_FALSE(ui.menu.CurrentScreen());
}

} // namespace
