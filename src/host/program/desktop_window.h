#pragma once

#include <QSize>

class GameWindow;

// How the game's window behaves on a desktop.
namespace DesktopWindow {

// The shape of a phone or of a tablet, as large as fits comfortably on a screen with this much room.
QSize InitialSize(QSize room, bool tablet);

// Gives the window its icon and its least size. From then on its focus is the app's focus, and minimising it pauses.
void Adopt(GameWindow& window, bool tablet);

} // namespace DesktopWindow
