#pragma once

#include <vector>

#include "engine/items/painted_item.h"

// The little board that the how-to-play slides play on. Its item is the square of the cells; the clues stand outside,
// above and to the left. Boards are given as rows of letters: '.' for an empty cell, and r, g, b or y for a colour.
class DemoBoard : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList picture MEMBER _picture NOTIFY pictureChanged)
    // The cells that are solved at the start are those that are not '?' here; missing rows are unsolved.
    Q_PROPERTY(QStringList solved MEMBER _solved)
    Q_PROPERTY(bool showsClues MEMBER _showsClues)
    // The cells to draw the eye to. A whole row or column takes its clues along. Templates can only build a QRectF,
    // so the property takes one and rounds it to whole cells.
    Q_PROPERTY(QRectF highlight READ Highlight WRITE SetHighlight NOTIFY highlightChanged)

public:
    explicit DemoBoard(QQuickItem* parent = nullptr);

    Q_INVOKABLE void Reset();
    // The cells pop in, one after another: coloured if they are part of the picture, else crossed.
    Q_INVOKABLE void Solve(QRect cells);
    Q_INVOKABLE static QColor ColorOf(const QString& letter);

    QRectF Highlight() const { return _highlight; }
    void SetHighlight(const QRectF& cells);

signals:
    void pictureChanged();
    void highlightChanged();

protected:
    void componentComplete() override;
    void Paint(QPainter& painter) override;
    QRectF PaintedRect() const override;

private:
    int Side() const { return int(_picture.size()); }
    double CellSize() const { return width() / std::max(Side(), 1); }
    QRectF RectOf(const QRect& cells) const;
    void PaintCell(QPainter& painter, QPoint cell) const;
    void PaintClues(QPainter& painter, QPoint first, QPoint step) const;

    QStringList _picture;
    QStringList _solved;
    bool _showsClues = false;
    QRect _highlight;
    // For each cell, how far its mark has grown; nothing while it is unsolved.
    std::vector<std::optional<double>> _growth;
};
