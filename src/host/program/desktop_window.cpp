#include "host/program/desktop_window.h"

#include <QIcon>

#include "engine/app_state.h"
#include "engine/game_window.h"
#include "engine/items/svg_image.h"

QSize DesktopWindow::InitialSize(QSize room, bool tablet) {
    constexpr double ShareOfRoom = 0.9; // The rest is for the title bar, and for air.
    return (tablet ? QSize(3, 4) : QSize(1, 2)).scaled(room * ShareOfRoom, Qt::KeepAspectRatio);
}

void DesktopWindow::Adopt(GameWindow& window, bool tablet) {
    window.setIcon(Svg::Render("art/app_icon", {256, 256}));
    window.setMinimumSize((tablet ? QSize(480, 480) : QSize(270, 480)).boundedTo(window.size()));

    // Only changes are passed on: with no window manager the window never becomes active, and the app stays focused.
    QObject::connect(&window, &QWindow::activeChanged, &window,
                     [&window] { AppState::Instance().SetFocused(window.isActive()); });
    QObject::connect(&window, &QWindow::windowStateChanged, &window,
                     [](Qt::WindowState state) { AppState::Instance().SetPaused(state == Qt::WindowMinimized); });
}
