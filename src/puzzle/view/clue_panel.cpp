/*
 * Gives each row or column a strip item that paints its own clue, so one line can be repainted
 * without the rest. Arrange creates and places the strips; until it has run, the repaint calls
 * find none and do nothing.
 */
#include "puzzle/view/clue_panel.h"

#include "puzzle/view/clues_painter.h"

CluePanel::CluePanel(QQuickItem* parent, const BoardScene& scene, CrossColumn::Direction dir)
    : QQuickItem(parent), _scene(scene), _isRows(dir == CrossColumn::Direction::Row) {}

const CrossColumn& CluePanel::Line(int coord) const {
    return _isRows ? _scene.board.GetRow(coord) : _scene.board.GetCol(coord);
}

void CluePanel::Arrange(QPoint topLeft, double pixelsPerUnit) {
    const QSize view = _scene.ViewSize();
    const QRect panel(
        {}, _isRows ? QSize(_scene.layout.rowDepth, view.height()) : QSize(view.width(), _scene.layout.columnDepth));
    setPosition(QPointF(topLeft) / pixelsPerUnit);
    setSize(QSizeF(panel.size()) / pixelsPerUnit);
    // With zoom the strips can reach past the panel and have to be cut off.
    setClip(_scene.viewport.Scale() > 1);

    const int lines = _isRows ? _scene.board.Height() : _scene.board.Width();
    // Strips are added but not removed. Each looks its line up when it paints, so it can serve a
    // later board too.
    for (int coord = int(_strips.size()); coord < lines; ++coord)
        _strips.push_back(new PixelItem(this, [this, coord](QPainter& p) { PaintClue(p, _scene, Line(coord)); }));
    for (int coord = 0; coord < int(_strips.size()); ++coord) {
        // After a board of 15 lines, one of 10 leaves strips 10 to 14 with an empty rectangle,
        // which intersects nothing and so hides them.
        const QRect strip = coord < lines ? StripRect(_scene, Line(coord)) : QRect();
        _strips[coord]->setVisible(strip.intersects(panel));
        _strips[coord]->Place(strip, pixelsPerUnit);
    }
}

void CluePanel::RepaintLine(int coord) {
    // Ignores coordinates without a strip, such as -1 for no line.
    if (coord >= 0 && coord < int(_strips.size())) _strips[coord]->Repaint();
}

void CluePanel::RepaintAll() {
    for (PixelItem* strip : _strips) strip->Repaint();
}
