/*
 * Checks the carousel, the banner strip and the horizontal stretch through what a player would
 * see: where a drag settles, which captions are in view and what area an item covers. Input and
 * waits go through the test window, so each check comes after a wait long enough for the motion to
 * end.
 */
#include "support/test_engine.h"
#include "support/test_ui.h"
#include "ui/carousel/banner_system.h"
#include "ui/carousel/horizontal_stretch.h"

namespace {

SnapScrollRect* ShowCarousel(TestUi& ui, const QByteArray& settings) {
    auto* carousel = ui.Show<SnapScrollRect>(
        "PageDots { id: dots } SnapScrollRect { anchors.fill: parent; paginator: dots; " + settings + " }");
    // The canvas is 1125 units wide on a window of 540 pixels, so 1125 / 5.4 = 208.33 units are
    // 100 pixels.
    carousel->Setup(5, 1125 / 5.4); // a slide to every 100 pixels
    ui.Wait(1);
    return carousel;
}

TEST(SnapScrollRect, ADragSettlesOnASlide) {
    // From 500 to 370 is 130 pixels, or 1.3 slides: the nearest is 1, but with sameDirection a
    // moving finger carries on to 2. Going to 320 and back to 340 ends at 1.6 while moving
    // backwards, which gives 1. A drag of 4.9 slides stops at the last index, 4, and maxSkip: 1
    // cuts a drag of four slides down to one.
    const struct {
        const char* settings;
        std::vector<int> fingerPath; // from 500
        bool restsFirst;
        int index;
    } cases[] = {
        {"sameDirection: false; maxSkip: 0", {370}, false, 1},
        {"sameDirection: true; maxSkip: 0", {370}, false, 2},
        {"sameDirection: true; maxSkip: 0", {370}, true, 1},
        {"sameDirection: true; maxSkip: 0", {320, 340}, false, 1},
        {"sameDirection: true; maxSkip: 0", {340}, true, 2},
        {"sameDirection: true; maxSkip: 0", {10}, false, 4},
        {"sameDirection: true; maxSkip: 1", {100}, false, 1},
        {"sameDirection: true; maxSkip: 1", {535}, false, 0},
        {"interactive: false", {100}, false, 0},
    };
    for (const auto& [settings, fingerPath, restsFirst, index] : cases) {
        SCOPED_TRACE(testing::Message() << settings << " to " << fingerPath.back());
        TestUi ui;
        const SnapScrollRect* carousel = ShowCarousel(ui, settings);
        ui.Down(1, {500, 500});
        for (const int x : fingerPath) ui.Move(1, QPointF(x, 500));
        // Holding still before lifting takes away the direction of the drag, so the nearest slide
        // wins: 1.3 gives 1 and 1.6 gives 2.
        if (restsFirst) ui.Wait(0.3);
        ui.Up(1);
        ui.Wait(1);
        EXPECT_EQ(carousel->CurrentIndex(), index);
        EXPECT_EQ(carousel->Paginator()->property("page"), index);
        // The scroll value runs from 0 to 1 over five slides, so slide 2 lies at 2 / 4 = 0.5.
        EXPECT_NEAR(carousel->ScrollValue(), index / 4.0, 1e-6);
    }
}

TEST(SnapScrollRect, StopsAtItsEndsAndReportsTheSnapThatArrives) {
    TestUi ui;
    SnapScrollRect* carousel = ShowCarousel(ui, "");
    QList<int> centred, settled;
    carousel->OnItemCentered.Connect(&ui, [&](int index) { centred << index; });
    carousel->OnCenteringFinished.Connect(&ui, [&](int index) { settled << index; });
    // All three calls come before any frame passes. The first is held at 0, the second is cut from
    // 10 to 4 and the third stays at 4. Each reports its target at once, but only the last snap
    // gets to finish, hence a single 4 in settled.
    carousel->MovePrev();
    carousel->Snap(10, 1);
    carousel->MoveNext();
    ui.Wait(1);
    EXPECT_THAT(centred, testing::ElementsAre(0, 4, 4));
    EXPECT_THAT(settled, testing::ElementsAre(4));
}

TEST(BannerSystem, KeepsOneOfEachTypeScrolledToTheEndAndGrowsForALongCaption) {
    TestUi ui;
    auto* strip = ui.Show<BannerSystem>("BannerStrip {}");
    const auto add = [&](BannerType type, const QByteArray& text) {
        strip->AddBanner(ui.WriteTemplate("BannerView { caption: label; Card { anchors.fill: parent }"
                                          "HeadingLabel { id: label; anchors.fill: parent; text: '" +
                                          text + "' } }"),
                         type);
        ui.Wait(1);
        ui.Frame();
    };
    add(BannerType::DC, "Daily");
    // The middle of a window 540 pixels wide: a lone banner is centred.
    EXPECT_NEAR(Sight::Take().items[0].rect.center().x(), 270, 1);
    strip->AnimateBannerAppear(BannerType::DC);
    // The strip holds no banner of this type yet, so this also covers a call for an absent one.
    strip->AnimateBannerAppear(BannerType::Event);
    // A second banner of the same type is turned away: "Daily" stays and "Again" does not appear.
    add(BannerType::DC, "Again");
    add(BannerType::Event, "Event");
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("Daily", "Event"));
    EXPECT_EQ(strip->height(), 585);

    add(BannerType::TimedPack, "A pack with a long name");
    ui.Inspect("Banners");
    // Adding the third banner scrolls to the end, which pushes "Daily" out of view. The drag to
    // the right below brings it back.
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("Event", "A pack with a long name"));
    EXPECT_EQ(strip->height(), 640);
    ui.Drag({100, 150}, {400, 150});
    ui.Wait(1);
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("Daily", "Event"));

    // A QPointer turns null when its object is deleted, which shows that removal destroys the
    // banner and does not just hide it.
    const QPointer<BannerView> pack = strip->GetBanner<BannerView>(BannerType::TimedPack);
    strip->RemoveBanner(BannerType::TimedPack);
    // Removing a type that is already gone must change nothing.
    strip->RemoveBanner(BannerType::TimedPack);
    ui.Wait(1);
    EXPECT_FALSE(pack);
    EXPECT_EQ(strip->height(), 585);
}

TEST(HorizontalStretch, WidensAboutTheMiddleAndLeavesTheHeightAlone) {
    TestEngine engine;
    auto* item = engine.Show("Item { x: 100; y: 50; width: 200; height: 80; scale: 0.5 }");
    HorizontalStretch* stretch = HorizontalStretch::Of(item);
    EXPECT_EQ(HorizontalStretch::Of(item), stretch);
    // Scaled by 0.5 about its centre (200, 90), the item covers 100 by 40 from (150, 70). A factor
    // of 1.5 makes that 150 wide, starting at 200 - 75 = 125.
    for (const double factor : {1.5, 0.5, 1.0}) {
        stretch->SetFactor(factor);
        EXPECT_EQ(item->mapRectToScene(item->boundingRect()), QRectF(200 - 50 * factor, 70, 100 * factor, 40))
            << factor;
    }
    EXPECT_EQ(item->width(), 200);
    stretch->SetFactor(2);
    // Removed while the factor is still 2, so the original area must come back without a reset to
    // 1.
    HorizontalStretch::Remove(item);
    EXPECT_EQ(item->mapRectToScene(item->boundingRect()), QRectF(150, 70, 100, 40));
}

} // namespace
