/*
 * Exercises the developer tools in two ways. The DebugScreen tests open the debug screen over the
 * main menu and work its wheels, date picker, picture cycle and sphere. The ScreenshotPass tests
 * run a MenuIterator pass, which opens screens through callbacks and saves pictures in each
 * language, and then judge it by the files it leaves or by the log.
 */
#include <QDirIterator>

#include "devtools/debug_date_picker.h"
#include "devtools/menu_iterator.h"
#include "devtools/sphere.h"
#include "engine/io/native_port.h"
#include "support/log_watch.h"
#include "support/printers.h"
#include "support/test_ui.h"
#include "ui/pictures/raw_image.h"

using CX::MenuIterator;

namespace {

// Debug is opened on top of Main Menu, so a test can tell that it closed by finding Main Menu on
// top.
struct DebugScreen : testing::Test, TestUi {
    DebugScreen() {
        menu.Registry().Add({{"screens", {{"Debug", {{"template", "devtools/DebugScreen.qml"}}}}}});
        menu.OpenMenu("Main Menu", true);
        menu.OpenMenu("Debug", true);
        Frame();
    }

    // Without a name this takes the first child of type T on the current screen. The child must
    // exist, because the pointer is dereferenced at once.
    template <class T>
    T& The(const char* name = nullptr) {
        return *menu.CurrentScreen()->findChild<T*>(name);
    }
};

QStringList SavedPictures() {
    QStringList pictures;
    for (QDirIterator file(Paths::Data(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        pictures << QDir(Paths::Data()).relativeFilePath(file.next());
    // The directory iterator promises no order, so the list is sorted before it is compared.
    pictures.sort();
    return pictures;
}

} // namespace

TEST_F(DebugScreen, AWheelFollowsDragsAndTapsWithinItsRange) {
    auto& wheel = The<InfiniteSlider>("minute");
    const auto at = [&](double y) { return wheel.mapToScene({50, y}); };
    wheel.SetValue(10);
    // Dragging 250 units down takes the wheel from 10 to 7, and the same way back up gives 9, not
    // 10.
    Drag(at(20), at(270), 1);
    EXPECT_EQ(wheel.Value(), 7);
    Drag(at(270), at(20), 1);
    EXPECT_EQ(wheel.Value(), 9);
    Tap(at(290));
    EXPECT_EQ(wheel.Value(), 8);
    // A tap near the lower end took 9 to 8, so one near the upper end asks for the next value. At
    // 59 there is none, and the wheel stays instead of wrapping to 0.
    wheel.SetValue(59);
    Tap(at(10));
    EXPECT_EQ(wheel.Value(), 59);
}

TEST_F(DebugScreen, ThePickerShakesAtADateThatDoesNotExistAndLeavesAtOneThatDoes) {
    EXPECT_EQ(The<InfiniteSlider>("day").Value(), 26);
    // 31 February exists in no year. The position is read a tenth of a second after the press,
    // while the picker is still displaced by its shake.
    The<InfiniteSlider>("day").SetValue(31);
    The<InfiniteSlider>("month").SetValue(2);
    Press("apply");
    Wait(0.1);
    EXPECT_GT(The<DebugDatePicker>().childItems().first()->x(), 50);
    EXPECT_EQ(Sight::Take().Top(), "Debug");

    The<InfiniteSlider>("day").SetValue(28);
    Press("apply");
    EXPECT_EQ(Sight::Take().Top(), "Main Menu");
    // Applying a February date leaves the game's clock in December.
    EXPECT_EQ(Time::Now().Month(), 12);
}

TEST_F(DebugScreen, TheConfigurationDemoCollectsItsAnswers) {
    Press("request");
    The<QQuickItem>("key").setProperty("text", "");
    Press("request");
    EXPECT_TRUE(Sight::Take().Shows("key: extended_params value: Empty key!"));
    Press("clear");
    EXPECT_FALSE(Sight::Take().Shows("key:"));
}

TEST_F(DebugScreen, TheContentTestShowsAPictureAFrameUntilItIsStopped) {
    Press("cycle");
    Frame();
    const QImage first = The<RawImage>().Texture();
    EXPECT_FALSE(first.isNull());
    // The second press stops the cycle. The picture it stopped at is kept and must still be there
    // after the inspection.
    Press("cycle");
    const QImage last = The<RawImage>().Texture();
    EXPECT_NE(last, first);
    Inspect("Tools");
    EXPECT_EQ(The<RawImage>().Texture(), last);
}

TEST_F(DebugScreen, TheSphereIsDrawnAndADebugButtonIsInertEachTimeItIsShown) {
    const QImage withSphere = Screenshot();
    The<Sphere>().setVisible(false);
    EXPECT_NE(Screenshot(), withSphere);

    auto& button = The<Tappable>("inert");
    EXPECT_FALSE(button.IsInteractable());
    // The button is made interactable while hidden, to show that becoming visible again resets it
    // to inert.
    button.setVisible(false);
    button.SetInteractable(true);
    button.setVisible(true);
    EXPECT_FALSE(button.IsInteractable());
}

TEST(ScreenshotPass, SavesEveryScreenInEveryLanguageAndRunsOnceAtATime) {
    TestUi ui;
    MenuIterator::IterationDescription screens{.name = "a/", .list = {"Settings", "Quit"}};
    // "Quit" is in the list but skipped, so it yields no picture and uses up no number: the extra
    // option below gets number 2.
    screens.skipCondition = [](const QVariant& name) { return name == "Quit"; };
    screens.activateObject = [&](QVariant name) -> Routine {
        ui.menu.OpenMenu(name.toString(), true);
        co_await NextFrame();
    };
    // The extra option fills "{0} again" with "once" and is captured in both languages too. Its
    // job has to end before the screen closes, since the pictures are taken of what is open.
    screens.disableObject = [&](QVariant) -> Routine {
        const JobHandle extra = MenuIterator::ExtraOptions("{0} again", "once", [](const QVariant&) {});
        while (extra.IsActive()) co_await NextFrame();
        ui.menu.CloseCurrentScreen(true);
    };
    MenuIterator::StartMenuIteration({screens}, {"de", "en"});
    // Asked for while the first pass is running, this must add nothing: the list below holds the
    // pictures of one pass.
    MenuIterator::StartCapturing({screens});
    ASSERT_TRUE(ui.WaitUntil([] { return !MenuIterator::Instance(); }));

    const QString cast = "Screen Cast 26.12.2026 12:00/";
    EXPECT_EQ(SavedPictures(),
              QStringList({cast + "1. a_Settings/de - a_Settings.jpg", cast + "1. a_Settings/en - a_Settings.jpg",
                           cast + "2. once again/de - once again.jpg", cast + "2. once again/en - once again.jpg"}));
}

TEST(ScreenshotPass, TheListenerWaitsForItsMessageAndThenHasNothingToCapture) {
    TestUi ui;
    const LogWatch log;
    CX::MenuIteratorListener::Instantiate();
    // Creating the listener starts nothing by itself; the native message does.
    EXPECT_EQ(log.Count("Start Iteration"), 0);
    NativePort::Instance().SendMessage("[ScreenCaster]", "StartScreenCast", {});
    ui.Wait(0.1);
    EXPECT_EQ(log.Count("All screens was captured"), 1);
    EXPECT_TRUE(SavedPictures().isEmpty());
}
