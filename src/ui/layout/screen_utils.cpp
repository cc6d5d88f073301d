/*
 * Compares the shapes of screen and reference regardless of orientation, to choose the side that
 * sets the scale.
 */
#include "ui/layout/screen_utils.h"

#include "engine/game_window.h"
#include "ui/menu_controller.h"

double ScreenUtils::Elongation(QSizeF size) {
    return size.isEmpty() ? 1 : std::max(size.width() / size.height(), size.height() / size.width());
}

double ScreenUtils::GetScaleForExpandMode(const Canvas& scaler) {
    const QSizeF screen = GameWindow::Instance().ScreenSize();
    const QSizeF reference = scaler.ReferenceResolution();
    // On a tablet, a reference of 1536x2048 (1.33) and a screen of 1640x2360 (1.44) give the scale
    // by width, 1640 / 1536.
    const bool byWidth = MenuController::IsIPad() && Elongation(reference) <= Elongation(screen);
    return byWidth ? screen.width() / reference.width() : screen.height() / reference.height();
}
