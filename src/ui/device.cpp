/*
 * Answers from MenuController and the localization, with no state of its own, and passes on the
 * window's size change so that bindings to `landscape` are read again.
 */
#include "ui/device.h"

#include <QLocale>

#include "engine/game_window.h"
#include "localization/localization_manager.h"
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

bool Device::IsRightToLeft() const {
    // Until the localization is ready no language is asked for, and the answer is left to right.
    return LocalizationManager::IsInited() &&
           QLocale(LocalizationManager::CurrentLocalizationId()).textDirection() == Qt::RightToLeft;
}
