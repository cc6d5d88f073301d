/*
 * Walks through the settings and checks that choices last, links return, pages fit, and
 * explanations and permission requests come at the right time. Most tests play a whole game
 * through Playtest, while the page layout and support message tests use the lighter TestUi.
 * HostWatch records calls to the platform and supplies its answers. Several tests press controls
 * in long chains, where each press depends on the page the one before it has left open.
 */
#include <gtest/gtest.h>

#include "engine/io/audio.h"
#include "engine/io/native_port.h"
#include "experiments/feature_config.h"
#include "native/corvane_zendesk.h"
#include "state/game_data.h"
#include "store/prefs.h"
#include "support/board_player.h"
#include "support/host_watch.h"
#include "support/level_shortcut.h"
#include "support/printers.h"
#include "support/test_ui.h"

namespace {

// No screen is awaited in between, so each control must be reachable from where the previous press
// leads.
void PressAll(Playtest& game, std::initializer_list<const char*> controls) {
    for (const char* control : controls) game.Press(control);
}

// Waits for input to be accepted both before the back key and after it, so the stack is not read
// in the middle of a transition.
QStringList StackAfterBack(Playtest& game) {
    game.WaitUntil([&] { return game.Look().input; });
    game.Back();
    EXPECT_TRUE(game.WaitUntil([&] { return game.Look().input; }));
    return game.Look().screens;
}

void OfferTheCursor() {
    FeatureConfig::Instance().SetState(Feature::Cursor, FeatureState::AlwaysEnabled);
}

} // namespace

TEST(Settings, EverySettingSurvivesARestartAndHasItsEffect) {
    Profile profile;
    int vibrations = 0;
    // Both runs start alike, with the cursor enabled and the vibrations counted before the level
    // opens. What differs between them is only what the profile has stored.
    const auto start = [&](Playtest& game) {
        OfferTheCursor();
        MenuController::Instance().Haptics = [&](HapticPattern) { ++vibrations; };
        OpenLevel(game, 15);
    };
    // What a player notices on a wide board.
    const auto effects = [&](Playtest& game, HostWatch& host) {
        QStringList noticed;
        QObject listener;
        Audio::Instance().Played.Connect(&listener, [&](const QString&) { noticed << "sound"; });
        vibrations = 0;
        BoardPlayer(game).MarkSome(1);
        // One mark may play several sounds, which count as a single effect.
        noticed.removeDuplicates();
        if (vibrations > 0) noticed << "vibration";
        const auto& awake = host.calls["SetKeepScreenAwake"];
        // The last call decides, as the game may switch the screen lock more than once. With no
        // call recorded there is nothing to read.
        if (!awake.empty() && std::get<bool>(awake.back())) noticed << "awake";
        for (const char* name : {"cursor", "zoom_in"})
            if (game.Look().Find(name)) noticed << name;
        return noticed;
    };
    {
        Playtest game;
        HostWatch host;
        start(game);
        EXPECT_EQ(effects(game, host), QStringList({"sound", "vibration", "awake", "cursor", "zoom_in"}));
        // The mode row goes by settings_mode_easy before the change and by settings_mode_classic
        // after it, so the second press works only once the new mode has taken hold.
        PressAll(game, {"settings", "settings_sound", "settings_vibration", "settings_fadelock", "settings_cursor",
                        "settings_zoom", "settings_mode_easy", "settings_gm_classic", "back", "settings_mode_classic",
                        "back", "back"});
        game.Await("Game");
        EXPECT_EQ(effects(game, host), QStringList());
        // Five switches and one mode were changed, and five events are expected.
        EXPECT_EQ(profile.Events("opt_setting_changed").size(), 5U);
    }
    // The first game ended with its block, so this one starts anew on the same profile.
    Playtest game;
    HostWatch host;
    start(game);
    EXPECT_EQ(effects(game, host), QStringList());
    BoardPlayer player(game);
    const QPoint empty = player.EmptyCells().front();
    // Picks a colour that is still needed, so the tap on a cell that should stay empty really
    // places a wrong mark.
    player.ChooseColour(player.MissingMarks().front().colour);
    player.TapCell(empty);
    game.Wait(2);
    EXPECT_EQ(player.Board().At(empty), 'O') << "classic mode lets a wrong mark stand";
}

TEST(Settings, LeavingClassicModeIsExplainedOncePerVisit) {
    Profile profile;
    Playtest game;
    OpenLevel(game, 5);
    PressAll(game, {"settings", "settings_mode", "settings_gm_classic", "settings_gm_easy", "settings_gm_classic"});
    EXPECT_EQ(game.Look().Top(), "Settings Sub") << "the page opened in lives mode";

    // Going back and opening the page again starts a new visit, this time in classic mode, so the
    // first switch away from it brings the alert. Switching there and back within the same visit
    // does not bring it again.
    PressAll(game, {"back", "settings_mode_classic", "settings_gm_easy"});
    game.Await("Alert GameMode");
    PressAll(game, {"action", "settings_gm_classic", "settings_gm_easy"});
    EXPECT_EQ(game.Look().Top(), "Settings Sub");
    EXPECT_FALSE(GameData::Instance().IsHeartlessMode());
}

TEST(Settings, EveryLinkLeadsSomewhereAndTheBackKeyReturns) {
    Profile profile;
    Playtest game;
    OpenLevel(game, 5);
    game.Press("settings");
    // Compares the whole stack before and after, so a link may neither leave a screen behind nor
    // close one beneath it.
    const auto visit = [&](const char* link, const char* screen) {
        SCOPED_TRACE(link);
        game.WaitUntil([&] { return game.Look().input; });
        const QStringList before = game.Look().screens;
        game.Press(link);
        game.Await(screen);
        EXPECT_EQ(StackAfterBack(game), before);
    };
    visit("settings_mode", "Settings Sub");
    visit("settings_help", "Page");
    visit("settings_about", "Gdpr Screen");
    game.Press("settings_how_to_play");
    visit("settings_htp_start_colours", "Cursor Info Settings");
    PressAll(game, {"back", "settings_about"});
    for (const char* link :
         {"gdpr_rate_us", "gdpr_website", "settings_terms", "settings_privacy", "gdpr_privacy_settings"})
        visit(link, "Page");
    EXPECT_TRUE(game.Look().Shows("Version 1."));

    // Unlike the back key, the close button leaves the settings altogether and lands in the game.
    game.Press("close");
    game.Await("Game");
    game.Press("settings");
    EXPECT_EQ(StackAfterBack(game), QStringList({"Main Menu", "Game"}));
}

TEST(Settings, TheCompactMenuClosesBeforeItActs) {
    Profile profile;
    Playtest game;
    SkipToLevel(game, 5);
    PressAll(game, {"play", "menu"});
    EXPECT_EQ(StackAfterBack(game), QStringList({"Main Menu", "Game"}));
    PressAll(game, {"menu", "settings_settings"});
    game.Await("Settings");
    // The compact menu leaves no entry of its own: the settings lie directly on the game.
    EXPECT_EQ(game.Look().screens, QStringList({"Main Menu", "Game", "Settings"}));
    EXPECT_EQ(StackAfterBack(game), QStringList({"Main Menu", "Game"}));
}

TEST(Settings, TheSecondPageFitsEveryDevice) {
    for (const PlaytestOptions& device : {PlaytestOptions{}, {.window = {1024, 768}, .tablet = true}}) {
        TestUi ui(device);
        ui.menu.OpenMenu("Settings");
        for (const char* page : {"settings_mode", "settings_how_to_play"}) {
            ui.Press(page);
            ui.Inspect(page);
            ui.Back();
        }
    }
}

TEST(Settings, AnUnreadSupportMessageGetsABadgeAndARow) {
    TestUi ui;
    // The port is set up before the message is sent, and the count then arrives as text, the way
    // the platform sends it.
    CorvaneZendesk::Init();
    ui.Wait(0.1);
    NativePort::Instance().SendMessage("CorvaneZendesk", "OnRequestUnreadMessagesCount", "3");
    ui.Wait(0.1);
    ui.menu.OpenMenu("Settings");
    ui.Inspect("Settings with a message");
    EXPECT_TRUE(ui.Texts().contains("3"));
    ui.Press("settings_new_message");
    ui.Wait(1);
    EXPECT_EQ(Sight::Take().Top(), "Page");
}

TEST(Settings, HelpAsksForTheStoragePermissionFromTheSecondTimeOnAndThenOpens) {
    Profile profile;
    Playtest game;
    OpenLevel(game, 5);
    HostWatch host;
    // Each row gives the permission state, the dialog button to tap and the platform call it must
    // cause. State 1 comes twice: the first visit opens help directly, the second asks. State 0
    // offers the way to the system settings.
    const std::tuple<int, const char*, const char*> requests[] = {
        {1, nullptr, nullptr},
        {1, "Allow", "OpenStoragePermissionDialog"},
        {0, "Settings", "OpenSettings"},
    };
    game.Press("settings");
    for (const auto& [state, button, method] : requests) {
        host.answers["GetStoragePermissionState"] = state;
        game.Press("settings_help");
        if (button) {
            game.Await("Android Storage Permission");
            const std::vector<SeenItem> items = game.Look().items;
            const auto found = std::ranges::find(items, QString(button), &SeenItem::text);
            ASSERT_NE(found, items.end()) << button;
            // The button is found by its caption and tapped at its centre, and help must open
            // afterwards whatever the answer.
            game.Tap(found->rect.center());
            game.Await("Page");
            EXPECT_EQ(host.calls[method].size(), 1U);
        }
        game.Await("Page");
        game.Back();
        game.Await("Settings");
    }
}

TEST(Settings, BringingTheCursorBackExplainsItAgain) {
    Profile profile;
    Playtest game;
    OfferTheCursor();
    OpenLevel(game, 15);
    const auto stored = [] { return Prefs::Instance().GetInt("__td_param_cm_cursor_tutor"); };
    // Older builds stored 1 once the cursor had been explained, and 0 when it was brought back.
    GameData::Instance().SetCursorTutorShown(1);
    PressAll(game, {"cursor", "cursor"});
    game.Wait(1);
    EXPECT_FALSE(game.Look().screens.contains("Cursor Info")) << "explained by an older build";

    // Switching the cursor off and on turns 1 or 3, both meaning explained, into 4. A player who
    // has seen no explanation stays at 0.
    for (const auto& [before, after] : {std::pair{1, 4}, {3, 4}, {0, 0}}) {
        GameData::Instance().SetCursorTutorShown(before);
        PressAll(game, {"settings", "settings_cursor", "settings_cursor", "back"});
        EXPECT_EQ(stored(), after) << before;
    }
    // The last row left 0 stored, so using the cursor explains it now and stores 3.
    game.Press("cursor");
    game.Await("Cursor Info");
    EXPECT_EQ(stored(), 3);
}
