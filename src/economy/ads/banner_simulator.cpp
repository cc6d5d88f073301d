#include "economy/ads/banner_simulator.h"

#include "engine/frame/timers.h"
#include "ui/menu_controller.h"

void BannerSimulator::componentComplete() {
    QQuickItem::componentComplete();
    Fit();
    Timers::EveryFrame(this, [this] { Fit(); });
}

void BannerSimulator::Fit() {
    const Canvas* canvas = Canvas::Of(this);
    if (!canvas || canvas->scale() <= 0) return;
    // The banner is measured in the device's points, and this area in its screen's units.
    setSize(MenuController::GetBannerSize() * MenuController::GetBannerHeightAndScaleFactor().second / canvas->scale());
}
