#pragma once

#include <optional>
#include <vector>

#include <QRectF>
#include <QStringList>

class QQuickItem;

// A board as the player sees it: its clues and marks, and nothing of its solution. Rectangles are in window pixels.
struct SeenBoard {
    // Each number with its colour as RRGGBB; "000000" in a one-colour game.
    using Clue = std::vector<std::pair<int, QString>>;

    // The first board that is visible on this screen.
    static std::optional<SeenBoard> Under(const QQuickItem* screen);

    QSize Size() const { return {int(columns.size()), int(rows.size())}; }
    QPointF Centre(QPoint cell) const;
    QChar At(QPoint cell) const { return cells[cell.y()][cell.x()]; }
    int Count(QChar state) const { return int(cells.join("").count(state)); }

    // All the cells. On a zoomed board only the part inside `view` can be seen.
    QRectF rect;
    QRectF view;
    std::vector<Clue> rows;
    std::vector<Clue> columns;
    // A text for each row: '?' unchecked, 'O' marked, 'x' crossed.
    QStringList cells;
};
