#include "economy/ads/banner_simulator.h"

#include "engine/frame/timers.h"
#include "ui/menu_controller.h"

void BannerSimulator::componentComplete() {
    QQuickItem::componentComplete();
    Fit();
    Timers::EveryFrame(this, [this] { Fit(); });
}

void BannerSimulator::Fit() {
    // The scale goes into the size, where anchors and layouts see it.
    setSize(MenuController::GetBannerSize() * MenuController::GetBannerHeightAndScaleFactor().second);
}
