/*
 * Puts items into a test window, feeds them touches, mouse events and frames, and compares
 * geometry, clicks, text and pixels. In the fixture's tests Show builds an item from a QML
 * snippet, the player supplies input and time, and properties, collected signals or screenshots
 * give the result. The last test runs an engine on the real-time driver instead, to see that a
 * still window is not rendered again.
 */
#include "engine/frame/clock.h"
#include "engine/frame/real_time_driver.h"
#include "engine/items/anchored_item.h"
#include "engine/items/canvas.h"
#include "engine/items/confetti.h"
#include "engine/items/painted_item.h"
#include "engine/items/pointer_area.h"
#include "engine/items/rich_text.h"
#include "engine/items/rounded_rect.h"
#include "engine/items/tappable.h"
#include "engine/tween/tweens.h"
#include "support/test_engine.h"

namespace {

struct Items : testing::Test, TestEngine {};

TEST_F(Items, AnAnchoredItemFollowsItsCanvasWithYUp) {
    auto* canvas = Show<Canvas>(R"(Canvas { referenceResolution: "1080x1000"
        AnchoredItem { anchorMin: "0,1"; anchorMax: "1,1"; pivot: "0.5,1"; anchoredPosition: "0,-10"; sizeDelta: "-80x100" } })");
    const auto* item = canvas->findChild<AnchoredItem*>();
    // The scale is 540 / 1080 = 0.5. The width is (1080 - 80) * 0.5 = 500, centred with 20 on
    // either side, and an anchoredPosition of -10 lies 5 pixels below the top edge because y
    // points up.
    EXPECT_EQ(item->mapRectToScene(item->boundingRect()), QRectF(20, 5, 500, 50));
    // Now the height decides: 500 / 1000 = 0.5 is less than 1000 / 1080. The canvas becomes 2000
    // units wide, which gives (2000 - 80) * 0.5 = 960.
    window.resize(1000, 500);
    player.Frame();
    EXPECT_EQ(item->mapRectToScene(item->boundingRect()), QRectF(20, 5, 960, 50));
}

TEST_F(Items, OnlyTheFrontCanvasTakesInputAndOnlyWhileItIsOn) {
    QString clicks;
    const auto showButton = [&](QChar name) {
        auto* canvas = Show<Canvas>("Canvas { Tappable { width: 500; height: 500 } }");
        canvas->findChild<Tappable*>()->Clicked.Connect(canvas, [&clicks, name] { clicks += name; });
        return canvas;
    };
    Canvas* front = showButton(u'f');
    showButton(u'b');
    // The other canvas was shown later, so without a higher sorting order this one would not be in
    // front.
    front->SetSortingOrder(1);
    player.Tap({50, 50});
    player.Drag({50, 50}, {500, 500});
    // A canvas with its input off still shields the one behind it: this tap reaches neither
    // button. Only after the front canvas is destroyed does the next tap arrive at the back, hence
    // "fb" from three taps and a drag.
    front->SetInputEnabled(false);
    player.Tap({50, 50});
    Templates::Destroy(front);
    player.Tap({50, 50});
    EXPECT_EQ(clicks, "fb");
}

TEST_F(Items, ASecondFingerCountsOnlyWithMultiTouch) {
    auto* area = Show<PointerArea>("PointerArea { width: 300; height: 300 }");
    QString events;
    area->Pressed.Connect(area, [&](const Touch& touch) { events += QString("+%1").arg(touch.id); });
    area->Dragged.Connect(area, [&](const Touch& touch) { events += QString("~%1").arg(touch.id); });
    area->Released.Connect(area, [&](const Touch& touch) { events += QString("-%1").arg(touch.id); });
    // Without multi-touch the second finger is ignored for good, even after the first has lifted.
    // With it, finger 2 goes on reporting at 400, outside the area of 300, because a touch stays
    // with the area it was pressed on.
    for (const auto& [multiTouch, expected] : {std::pair{true, "+1+2-1~2-2"}, {false, "+1-1"}}) {
        input.SetMultiTouchEnabled(multiTouch);
        player.Down(1, {10, 10});
        player.Down(2, {20, 20});
        player.Up(1);
        player.Move(2, {400, 400});
        player.Up(2);
        EXPECT_EQ(std::exchange(events, {}), expected);
    }
}

TEST_F(Items, APressThatTheSystemTakesAwayClicksNothingAndDoesNotStick) {
    auto* button = Show<Tappable>("Tappable { width: 300; height: 300 }");
    int clicks = 0;
    button->Clicked.Connect(button, [&] { ++clicks; });
    const auto mouse = [&](QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held) {
        QMouseEvent event(type, {50, 50}, {50, 50}, changed, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    };

    player.Down(0, {50, 50});
    // A cancelled touch has no release, so the item must drop its press here without counting a
    // click.
    QTouchEvent cancel(QEvent::TouchCancel);
    QCoreApplication::sendEvent(&window, &cancel);
    EXPECT_FALSE(button->IsPressed());

    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(button->IsPressed());
    // A move with no button held means that the release went missing. The press has to end then,
    // or the button would stay down and the input would keep a touch that no longer exists.
    mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(clicks, 0);

    // An ordinary click afterwards must still count, which shows that the two lost presses left
    // nothing behind.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Items, AFlungListGlidesOnTheFrameClockAndClicksNothing) {
    auto* list =
        Show("Flickable { width: 500; height: 800; contentHeight: 9000; Tappable { width: 500; height: 9000 } }");
    list->findChild<Tappable*>()->Clicked.Connect(list, [] { ADD_FAILURE(); });
    player.Wait(0.1);
    player.Drag({100, 700}, {100, 400});
    // The finger has lifted here, so whatever the list moves beyond this value comes from the
    // glide. The Tappable fills the whole content, so the drag certainly began on it and still may
    // not click.
    const double released = list->property("contentY").toDouble();
    player.Wait(5);
    EXPECT_GT(list->property("contentY").toDouble(), released + 100);
    EXPECT_FALSE(list->property("moving").toBool());
}

TEST_F(Items, ALabelWrapsShrinksAndAdmitsWhatDoesNotFit) {
    auto* label =
        Show<RichText>(R"(RichText { width: 400; text: "<b>Twelve</b> coins <sprite name=coin> for 2 < 3" })");
    // Tags and the sprite vanish from the plain text, leaving the two spaces that stood around the
    // sprite, while the lone < is kept because it opens no tag.
    EXPECT_EQ(label->PlainText(), "Twelve coins  for 2 < 3");
    EXPECT_EQ(label->LineCount(), 2);
    EXPECT_FALSE(label->Overflows());
    label->setProperty("maximumLineCount", 1);
    EXPECT_TRUE(label->Overflows());
    label->setProperty("minimumPixelSize", 20);
    EXPECT_FALSE(label->Overflows());
    // Shrinking stops as soon as the line fits: it still fills more than 90% of the 400 pixels
    // instead of dropping straight to the minimum size.
    EXPECT_GT(label->ContentWidth(), 360);
}

// A picture with no clear pixel hides what lies under it; one with even a single clear pixel lets it show there.
TEST_F(Items, WhatLiesUnderAPictureShowsThroughItsClearPixelsOnly) {
    struct Case {
        const char* picture;
        QPoint at;
        const char* seen;
    };
    // The half-clear green has alpha 0x80 = 128 of 255, so 127 of the red ground remains and 128
    // of green is added: #7f8000. With a radius, the corner pixel is clear while the middle stays
    // solid.
    const std::array cases{
        Case{"RoundedRect { anchors.fill: parent }", {0, 0}, "#ffffff"},
        Case{"RoundedRect { anchors.fill: parent; radius: 40 }", {0, 0}, "#ff0000"},
        Case{"RoundedRect { anchors.fill: parent; radius: 40 }", {270, 540}, "#ffffff"},
        Case{"RoundedRect { anchors.fill: parent; color: '#8000ff00' }", {270, 540}, "#7f8000"},
        Case{"RoundedRect { width: 100; height: 100 }", {50, 50}, "#ffffff"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.picture);
        auto* ground = Show(QByteArray("Rectangle { anchors.fill: parent; color: 'red'; ") + test.picture + " }");
        EXPECT_EQ(player.Screenshot().pixelColor(test.at).name(), test.seen);
        // The ground must be gone before the next case, or the new picture would be judged on top
        // of the old one.
        Templates::Destroy(ground);
        player.Frame();
    }
}

TEST_F(Items, ConfettiFliesUpFallsAndLeavesNothingBehind) {
    auto* burst = Show<Confetti>("Confetti { anchors.fill: parent }");
    const QImage before = player.Screenshot();
    // Collects the rows that differ from the shot taken before the burst. Rows count downwards, so
    // the first entry is the highest piece of confetti and the last the lowest.
    const auto changedRows = [&](const QImage& shot) {
        std::set<int> rows;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixel(x, y) != before.pixel(x, y)) rows.insert(y);
        }
        return rows;
    };
    burst->play();
    player.Wait(0.5);
    const std::set<int> rising = changedRows(player.Screenshot());
    ASSERT_FALSE(rising.empty());
    player.Wait(1.5);
    const std::set<int> falling = changedRows(player.Screenshot());
    ASSERT_FALSE(falling.empty());
    EXPECT_LT(*rising.begin(), player.Screenshot().height() * 0.7);
    // At 2 s the lowest piece must be further down than at 0.5 s, which tells falling from rising.
    EXPECT_GT(*falling.rbegin(), *rising.rbegin());
    player.Wait(2);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(changedRows(player.Screenshot()).empty());
}

// Out of its window a burst loses its nodes, and it is handed none when it comes back, in the middle of its flight.
TEST_F(Items, ConfettiTakenOutOfItsWindowInMidFlightShowsAgainWhenBack) {
    auto* burst = Show<Confetti>("Confetti { width: 540; height: 1080 }");
    const QImage before = player.Screenshot();
    burst->play();
    player.Wait(0.5);
    ASSERT_NE(player.Screenshot(), before);
    // Kept here because the item forgets its parent once it is taken out, and it has to return to
    // the same place.
    QQuickItem* stage = burst->parentItem();
    burst->setParentItem(nullptr);
    EXPECT_EQ(player.Screenshot(), before);
    // The flight goes on without a window, so the burst returns at a later moment of it and must
    // build its nodes again to be seen.
    player.Wait(0.2);
    burst->setParentItem(stage);
    EXPECT_NE(player.Screenshot(), before);
    player.Wait(3);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(player.Screenshot(), before);
}

// Counts how often it is drawn.
class PaintCounter : public PaintedItem {
public:
    using PaintedItem::PaintedItem;
    int paints = 0;

protected:
    void Paint(QPainter&) override { ++paints; }
};

TEST_F(Items, APictureOutOfSightIsDrawnAtANewScaleOnlyOnceItShows) {
    auto* holder = Show("Item { width: 200; height: 200 }");
    auto* picture = new PaintCounter(holder);
    picture->setSize({100, 100});
    player.Frame();
    ASSERT_EQ(picture->paints, 1);
    // At opacity 0 the new scale must cost no drawing; the count stays at 1 through all five
    // frames.
    holder->setOpacity(0);
    holder->setScale(0.5);
    for (int frame = 0; frame < 5; ++frame) player.Frame();
    EXPECT_EQ(picture->paints, 1);
    // Showing again brings exactly one drawing, for the scale of 0.5 that was missed, and not one
    // for each of the five frames.
    holder->setOpacity(0.5);
    for (int frame = 0; frame < 5; ++frame) player.Frame();
    EXPECT_EQ(picture->paints, 2);
}

TEST(Window, DrawsNothingWhileStill) {
    const Profile profile;
    Engine engine({.now = DateTime(2026, 12, 26)});
    const RealTimeDriver driver;
    auto* label = new RichText(engine.window.Stage());
    label->SetText("Still");
    int frames = 0;
    // Qt may emit afterRendering from a render thread. With label as the context object the count
    // goes up in the thread that label lives in, so frames needs no lock.
    QObject::connect(&engine.window, &QQuickWindow::afterRendering, label, [&] { ++frames; });
    engine.window.show();
    // Real time changes once the driver has begun a new frame, so each pass waits for one,
    // sleeping between events. This counts the driver's frames even when the window renders none.
    const auto runFrames = [](int count) {
        for (; count > 0; --count) {
            for (const double began = Time::Real(); Time::Real() == began;)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };
    const Tween growth = Tweens::Scale(label, 2, 0.1);
    while (growth.IsActive()) runFrames(1);
    // These frames let the last change of the tween reach the screen. The count is then checked
    // and reset, so the 20 frames that follow measure the still window alone.
    runFrames(20);
    EXPECT_GT(std::exchange(frames, 0), 0);
    runFrames(20);
    EXPECT_EQ(frames, 0);
}

} // namespace
