/*
 * Sets each line's height to the canvas units that one screen pixel takes, and does so again when
 * a line is added or the window's size changes.
 */
#include "ui/layout/pixel_aligner.h"

#include "engine/game_window.h"
#include "ui/menu_controller.h"

PixelAligner::PixelAligner(QQuickItem* parent) : QQuickItem(parent) {
    GameWindow::Instance().ScreenSizeChanged.Connect(this, [this] { Refresh(); });
}

void PixelAligner::componentComplete() {
    QQuickItem::componentComplete();
    for (QQuickItem* line : std::exchange(_authoredLines, {})) AddHorizontal(line);
}

void PixelAligner::AddHorizontal(QQuickItem* line) {
    _linesHorizontal.append(line);
    Refresh();
}

void PixelAligner::Refresh() {
    const QSizeF screen = GameWindow::Instance().ScreenSize();
    // An empty screen would mean a division by zero below.
    if (screen.isEmpty()) return;
    // Screens are scaled by whichever side is the tighter fit.
    const QSizeF reference = MenuController::GetReferenceResolution();
    // With a reference of 1080x1920 and a screen of 540x1200 the ratios are 2 and 1.6, so a line
    // is 2 units high.
    const double pixel = std::max(reference.width() / screen.width(), reference.height() / screen.height());
    for (QQuickItem* line : _linesHorizontal) {
        // The list does not own its lines: the entry of a destroyed one reads as null.
        if (line) line->setHeight(pixel);
    }
}
