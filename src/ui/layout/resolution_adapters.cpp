/*
 * Sizes items from the ratio of screen pixels to canvas units: ResolutionFitter follows the
 * window's size, while ResolutionDependedObjects converts when Refresh is called.
 */
#include "ui/layout/resolution_adapters.h"

#include "engine/game_window.h"
#include "engine/items/canvas.h"
#include "ui/layout/screen_utils.h"
#include "ui/menu_controller.h"

double ResolutionFitter::GetMultuplier() const {
    // The floor of 1 keeps a window without a width from dividing by zero.
    const double screenWidth = std::max(GameWindow::Instance().ScreenSize().width(), 1.0);
    // With a power of 1, a reference 1080 wide gives 3 on a screen of 360 pixels, and on one of
    // 1080 the ratio 1 is raised to 2.
    return std::pow(std::max(MenuController::GetReferenceResolution().width() / screenWidth, 2.0), _pow);
}

void ResolutionFitter::componentComplete() {
    AnchoredItem::componentComplete();
    const auto fit = [this] { SetSizeDelta({_horizontal ? GetMultuplier() : 1, _vertical ? GetMultuplier() : 1}); };
    GameWindow::Instance().ScreenSizeChanged.Connect(this, fit);
    fit();
}

void ResolutionDependedObjects::Refresh() {
    const Canvas* canvas = Canvas::Of(this);
    const double scale = canvas ? ScreenUtils::GetScaleForExpandMode(*canvas) : 0;
    if (scale <= 0) return;
    for (QQuickItem* item : _verticalScale) item->setHeight(item->height() / scale);
    for (QQuickItem* item : _horizontalScale) item->setWidth(item->width() / scale);
}
