#pragma once

#include <QPainter>

#include "puzzle/view/board_scene.h"

// Paints the cells with their border, dividers and highlights, in device pixels from the border's top left.
void PaintCells(QPainter& painter, const BoardScene& scene);

// The square round the cell of the running mistake that its flash and ring may touch.
QRect MistakeMarkerRect(const BoardScene& scene);
// Paints them from that square's top left.
void PaintMistakeMarker(QPainter& painter, const BoardScene& scene);
