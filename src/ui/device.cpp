#include "ui/device.h"

#include "engine/game_window.h"
#include "ui/menu_controller.h"

Device::Device(QObject* parent) : QObject(parent) {
    GameWindow::Instance().ScreenSizeChanged.Connect(this, [this] { emit screenChanged(); });
}

bool Device::IsTablet() const {
    return MenuController::IsIPad();
}

bool Device::IsLandscape() const {
    return MenuController::IsLandscape();
}
