/*
 * Opens, compiles and draws the QML templates to find those that no longer work. The first and
 * last tests repeat their work on each device in `Devices`, with a fresh TestUi every time, and
 * lean on warnings failing the test; the middle one only compiles. Screens and popups are taken
 * from the registry and files from the resources, so new ones are covered without a change here.
 */
#include <QDirIterator>

#include "support/test_ui.h"
#include "ui/menu_popup.h"

namespace {

// The default window, then a tablet held upright and the same tablet on its side.
const PlaytestOptions Devices[] = {
    {}, {.window = {768, 1024}, .tablet = true}, {.window = {1024, 768}, .tablet = true}};

// A QML warning fails the test by itself.
TEST(Templates, EveryRegisteredScreenAndPopupOpensCleanly) {
    for (const PlaytestOptions& device : Devices) {
        TestUi ui(device);
        // An empty page at the bottom of the stack. The closing loop below stops at one entry,
        // which must be this page and not the screen under test.
        ui.Show("");
        // A screen may open others on top of itself, so everything above the base page is closed
        // before the next name is tried.
        const auto inspectAndClose = [&](const QString& name) {
            EXPECT_TRUE(ui.menu.IsScreenOpened(name)) << qPrintable(name);
            ui.Inspect(name);
            while (ui.menu.Stack().size() > 1) ui.menu.CloseCurrentScreen(true);
        };
        for (const auto& [name, entry] : ui.menu.Registry().Screens()) {
            ui.menu.OpenMenu(name);
            if (!entry.ClassName.isEmpty()) {
                EXPECT_TRUE(ui.menu.GetActiveScreen(name)->inherits(qPrintable(entry.ClassName))) << qPrintable(name);
            }
            inspectAndClose(name);
        }
        for (const auto& [name, settings] : ui.menu.Registry().PopUps()) {
            ui.menu.OpenPopUp(name);
            inspectAndClose(name);
        }
    }
}

TEST(Templates, EveryQmlFileCompiles) {
    TestUi ui;
    QDirIterator files(":/Pelmora", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    // Without this, a wrong folder name would give no files and the test would pass having checked
    // nothing.
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        // The iterator's paths begin with ":/", so "qrc" in front makes a URL such as
        // qrc:/Pelmora/Name.qml. No object is created from the component.
        const QQmlComponent component(Templates::Instance().QmlEngine(), QUrl("qrc" + files.next()));
        EXPECT_TRUE(component.isReady()) << qPrintable(component.errorString());
    }
}

TEST(Templates, TheKitShowsCleanly) {
    for (const PlaytestOptions& device : Devices) {
        TestUi ui(device);
        // One page with the shared controls side by side. The first switch is turned on as it
        // loads and the second is left alone, so both positions are drawn.
        ui.Show(R"(
            Rectangle { anchors.fill: parent; color: Theme.groundTinted }
            TopBar { key: "settings_settings"; IconButton { icon: "icons/trophy"; Badge { x: 84; y: 8; text: "3" } } }
            ScrollList {
                anchors { fill: parent; topMargin: Theme.topBarHeight; bottomMargin: Theme.tabBarHeight }
                TitleLabel { text: "A title" }
                Card {
                    width: parent.width; height: rows.height
                    Column {
                        id: rows; width: parent.width
                        OptionRow { iconSource: "icons/sound"; key: "tab_main"; showsSwitch: true; Component.onCompleted: toggle.on = true }
                        OptionRow { iconSource: "icons/zoom"; key: "tab_daily"; showsSwitch: true }
                        OptionRow { iconSource: "icons/book"; key: "app_name"; showsLink: true; showsDivider: false }
                    }
                }
                PrimaryButton { key: "popup_continue"; subKey: "app_name" }
                SecondaryButton { key: "tab_collection"; subIcon: "icons/close" }
                TextButton { key: "action_bar_cancel" }
                Slider {}
                PageDots { count: 4; page: 1 }
                Bubble { key: "alert_game_mode"; opacity: 1 }
            }
            TabBar {})");
        ui.Inspect("Kit");
    }
}

} // namespace
