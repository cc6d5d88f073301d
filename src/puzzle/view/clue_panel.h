#pragma once

#include <vector>

#include "puzzle/view/board_scene.h"
#include "puzzle/view/pixel_item.h"

// The clues of all rows or of all columns. Each line is an item of its own, so a move repaints only two strips.
class CluePanel : public QQuickItem {
public:
    CluePanel(QQuickItem* parent, const BoardScene& scene, CrossColumn::Direction dir);

    // Follows the scene's board, layout and viewport.
    void Arrange(QPoint topLeft, double pixelsPerUnit);
    // Nothing happens for a line that does not exist.
    void RepaintLine(int coord);
    void RepaintAll();

    QQuickItem* Strip(int coord) const { return _strips.at(coord); }

private:
    const CrossColumn& Line(int coord) const;

    const BoardScene& _scene;
    bool _isRows;
    std::vector<PixelItem*> _strips;
};
