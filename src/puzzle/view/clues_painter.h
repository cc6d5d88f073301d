#pragma once

#include <QPainter>

#include "puzzle/view/board_scene.h"

// Where a line's strip lies in its panel, in device pixels. A panel runs along the whole view on the cells.
QRect StripRect(const BoardScene& scene, const CrossColumn& line);

// Paints one strip from its own top left: plain numbers, or coloured tiles in a multicolour game.
void PaintClue(QPainter& painter, const BoardScene& scene, const CrossColumn& line);
