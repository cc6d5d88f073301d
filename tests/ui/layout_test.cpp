/*
 * Checks that layouts follow the shape of the window and the kind of device, and that tier names
 * pick the right rectangle. The expected sizes are in canvas units, whose number per pixel differs
 * from device to device.
 */
#include "support/test_ui.h"
#include "ui/layout/device_variants.h"
#include "ui/layout/rect_by_tier.h"
#include "ui/layout/resolution_adapters.h"
#include "ui/layout/tablet_transformer.h"

namespace {

TEST(Layout, AdaptsToTheDevice) {
    // The tablet shift grows with the window's ratio over the reference ratio: 1200 / 600 is 1.5
    // times 4 / 3, so 100 becomes 150 and y ends at 155. At 2048 by 1536 the ratios agree and 200
    // is added unchanged, giving 205. The phone is not shifted. The fitted size is the reference
    // width over the shorter side of the window: 2304 / 600 = 3.84 and 3072 / 1536 = 2.
    const struct {
        PlaytestOptions device;
        QSizeF reference;
        QPointF shifted;
        double fitted;
        double tenPixels;
        const char* background;
    } cases[] = {
        {{.window = {540, 1080}}, {1125, 1334}, {5, 5}, 1125 / 540.0, 10 * 1334 / 1080.0, "phone"},
        {{.window = {600, 1200}, .tablet = true}, {2304, 3072}, {5, 155}, 3.84, 38.4, "tablet"},
        {{.window = {2048, 1536}, .tablet = true}, {3072, 2304}, {205, 5}, 2, 15, "tablet"},
    };
    for (const auto& [device, reference, shifted, fitted, tenPixels, background] : cases) {
        TestUi ui(device);
        const MenuScreen* page = ui.Show(R"(
            TabletTransformer {
                anchoredPosition: Qt.point(5, 5); referenceRatio: Qt.size(4, 3)
                portraitShift.position: Qt.point(0, 100); landscapeShift.position: Qt.point(200, 0)
            }
            ResolutionFitter { vertical: true }
            ResolutionDependedObjects { id: bar; height: 10; verticalScale: [bar] }
            Divider { objectName: "line" }
            BackgroundController { versionForIPhone: Label { text: "phone" } versionForIPad: Label { text: "tablet" } }
            PlatformBasedObject { isIos: true; Label { text: "other platform" } }
            MockupAdapter { Label { text: "overlay" } })");
        auto* bar = page->findChild<ResolutionDependedObjects*>();
        bar->Refresh();
        EXPECT_EQ(page->ReferenceResolution(), reference);
        EXPECT_EQ(page->findChild<TabletTransformer*>()->AnchoredPosition(), shifted);
        EXPECT_EQ(page->findChild<ResolutionFitter*>()->size(), QSizeF(1, fitted));
        EXPECT_NEAR(bar->height(), tenPixels, 1e-6);
        // Multiplying by the page's scale turns units into pixels: the line is one pixel thick on
        // each device.
        EXPECT_NEAR(page->findChild<QQuickItem*>("line")->height() * page->scale(), 1, 1e-6);
        // The list must match exactly, so "other platform", "overlay" and the other device's
        // background may not be drawn.
        EXPECT_THAT(ui.Texts(), testing::ElementsAre(background));
    }
}

TEST(Layout, AScreenFollowsATabletThatIsTurned) {
    TestUi ui({.window = {768, 1024}, .tablet = true});
    const MenuScreen* page = ui.Show("Label { text: Device.landscape ? 'wide' : 'tall' }");
    // The page is not shown again. Its size and the binding on Device.landscape have to follow the
    // resize by themselves.
    GameWindow::Instance().resize(1024, 768);
    ui.Wait(0.1);
    EXPECT_EQ(page->size(), QSizeF(3072, 2304));
    EXPECT_EQ(page->safeAreaZone->size(), page->size());
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("wide"));
}

TEST(RectByTier, AnUnknownTierGetsTheFirst) {
    TestUi ui;
    auto* tiers = ui.Show<RectByTier>(R"(AnchoredItem { id: box; RectByTier {
        mainRect: box
        RectsForTiers { tier: "small"; sizeDelta: Qt.size(10, 10) }
        RectsForTiers { tier: "wide"; anchorMin: Qt.point(0, 0.5); anchorMax: Qt.point(1, 0.5) } } })");
    QList<double> widths;
    tiers->OnLayoutChanged.Connect(&ui, [&](AnchoredItem* rect) { widths << rect->width(); });
    // Anchored from 0 to 1, the box takes the full canvas width of 1125. The names are
    // case-sensitive, so "WIDE" is unknown and falls back to the first tier, 10 wide.
    tiers->ApplyRect("wide");
    tiers->ApplyRect("WIDE");
    EXPECT_THAT(widths, testing::ElementsAre(1125, 10));
}

} // namespace
