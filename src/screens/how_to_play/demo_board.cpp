/*
 * Paints a small square puzzle and animates its solution. Reset fills _growth from the given rows
 * and Solve sets cells going; each tween writes its progress into _growth and asks for a repaint,
 * and PaintCell sizes the mark by that value. Cells are stored row by row, so x + y * Side() finds
 * one. Reset gives _growth its size and so has to run before Solve or a paint; componentComplete
 * makes the first call.
 */
#include "screens/how_to_play/demo_board.h"

#include "engine/items/svg_image.h"
#include "engine/tween/tweens.h"
#include "puzzle/view/board_colors.h"

namespace {

// The room for the clues, in cells, and the size of one clue.
constexpr double ClueRoom = 2.3;
constexpr double ClueSize = 0.66;

} // namespace

DemoBoard::DemoBoard(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &DemoBoard::highlightChanged, this, &DemoBoard::Repaint);
}

void DemoBoard::componentComplete() {
    PaintedItem::componentComplete();
    Reset();
}

QColor DemoBoard::ColorOf(const QString& letter) {
    if (letter == "r") return BoardColors::Error;
    if (letter == "g") return {0x2DB67C};
    // Any letter other than r, g or y gets the accent colour, b included.
    return letter == "y" ? QColor(0xFFC933) : BoardColors::Accent;
}

void DemoBoard::SetHighlight(const QRectF& cells) {
    const QRect whole = cells.toRect();
    if (whole == _highlight) return;
    _highlight = whole;
    emit highlightChanged();
}

void DemoBoard::Reset() {
    // Running tweens write to _growth by index, so they are stopped before it is refilled.
    Tweens::Kill(this);
    _growth.assign(Side() * Side(), std::nullopt);
    for (int y = 0; y < _solved.size(); ++y)
        for (int x = 0; x < _solved[y].size(); ++x)
            if (_solved[y][x] != '?') _growth.at(x + y * Side()) = 1;
    Repaint();
}

void DemoBoard::Solve(QRect cells) {
    double delay = 0;
    for (int index = 0; index < Side() * Side(); ++index) {
        // Cells that already have a value, even one still growing, are left alone, so overlapping
        // calls don't restart them.
        if (!cells.contains(index % Side(), index / Side()) || _growth[index]) continue;
        _growth[index] = 0;
        const auto grow = [this, index](double growth) {
            _growth[index] = growth;
            Repaint();
        };
        Tweens::Value(this, 0, 1, 0.25, grow).SetDelay(delay).SetEase(Ease::OutBack);
        // Three cells start at 0, 0.05 and 0.1, and the last is done at 0.35.
        delay += 0.05;
    }
}

QRectF DemoBoard::PaintedRect() const {
    const double room = _showsClues ? ClueRoom * CellSize() : 8;
    return boundingRect().adjusted(-room, -room, 8, 8);
}

QRectF DemoBoard::RectOf(const QRect& cells) const {
    return {QPointF(cells.topLeft()) * CellSize(), QSizeF(cells.size()) * CellSize()};
}

void DemoBoard::Paint(QPainter& painter) {
    painter.fillRect(boundingRect(), BoardColors::Paper);
    painter.fillRect(RectOf(_highlight), BoardColors::PreviewFill);
    painter.setPen(QPen(BoardColors::GridLine, 3));
    for (int line = 1; line < Side(); ++line) {
        const double at = line * CellSize();
        painter.drawLines({QLineF(at, 0, at, height()), QLineF(0, at, width(), at)});
    }
    for (int line = 0; line < Side(); ++line) {
        for (int x = 0; x < Side(); ++x) PaintCell(painter, {x, line});
        if (!_showsClues) continue;
        PaintClues(painter, {0, line}, {1, 0});
        PaintClues(painter, {line, 0}, {0, 1});
    }
    painter.setPen(QPen(BoardColors::Ink, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(boundingRect(), 4, 4);
}

void DemoBoard::PaintCell(QPainter& painter, QPoint cell) const {
    const double growth = _growth[cell.x() + cell.y() * Side()].value_or(0);
    if (growth <= 0) return;
    const QChar letter = _picture[cell.y()][cell.x()];
    // The 3 leaves room for the grid line. At a cell size of 53 a full-grown cross is (53 - 3) * 1
    // * 0.7 = 35 wide.
    const double side = (CellSize() - 3) * growth * (letter == '.' ? 0.7 : 1);
    QRectF mark(0, 0, side, side);
    mark.moveCenter(RectOf({cell, cell}).center());
    if (letter == '.')
        Svg::Draw(painter, mark, "icons/cross", BoardColors::Cross);
    else
        painter.fillRect(mark, ColorOf(letter));
}

void DemoBoard::PaintClues(QPainter& painter, QPoint first, QPoint step) const {
    // For row 1 of a five-cell board this is the rectangle from (0, 1) to (4, 1). Only a highlight
    // equal to it lights the strip, not one that covers part of the row or several rows.
    const QRect line(first, first + step * (Side() - 1));
    const QRectF cell = RectOf({first, first});
    const QPointF outwards = -QPointF(step) * CellSize();
    const QRectF strip = cell.translated(outwards * 1.05) | cell.translated(outwards * ClueRoom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line == _highlight ? BoardColors::StripHighlighted : BoardColors::Paper);
    painter.drawRoundedRect(strip.adjusted(4, 4, -4, -4), 12, 12);

    QFont font("Inter", -1, QFont::Bold);
    font.setPixelSize(qRound(CellSize() * 0.46));
    painter.setFont(font);
    const auto letterAt = [&](int index) {
        const QPoint at = first + step * index;
        return _picture[at.y()][at.x()];
    };
    // From the last run, which stands next to the board, outwards.
    QRectF chip(0, 0, ClueSize * CellSize() - 5, ClueSize * CellSize() - 5);
    chip.moveCenter(cell.center() + outwards);
    // Each pass takes one run of equal letters, and --start steps to the cell before it. For
    // "rr.gg" the first run is 3 to 4 and draws 2, the gap at 2 draws nothing, and the run 0 to 1
    // draws 2 further out. Neighbouring runs of different colours get separate chips.
    for (int end = Side() - 1, start = end; end >= 0; end = --start) {
        while (start > 0 && letterAt(start - 1) == letterAt(end)) --start;
        if (letterAt(end) == '.') continue;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorOf(letterAt(end)));
        painter.drawRoundedRect(chip, 10, 10);
        painter.setPen(Qt::white);
        painter.drawText(chip, Qt::AlignCenter, QString::number(end - start + 1));
        chip.translate(outwards * ClueSize);
    }
}
