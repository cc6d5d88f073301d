#pragma once

#include <QQmlComponent>

#include "puzzle/tutorial/tutorial_script.h"
#include "puzzle/view/cross_grid.h"

// The tutorial's board: it sets the cells up as a step describes them, draws the step's highlights, and grows by a row.
// It must be tall enough for its width alone to decide the size of a cell, so that cells keep their size as it grows.
class TutorialBoard : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CrossGrid* grid READ Grid CONSTANT)
    // It covers the cells, and is emptied when a step loads.
    Q_PROPERTY(QQuickItem* highlightArea READ HighlightArea CONSTANT)
    // An AnchoredItem, which is stretched over the highlighted cells.
    Q_PROPERTY(QQmlComponent* highlightTemplate MEMBER _highlightTemplate REQUIRED)

public:
    explicit TutorialBoard(QQuickItem* parent = nullptr);

    CrossGrid* Grid() const { return _grid; }
    QQuickItem* HighlightArea() const { return _highlightArea; }
    const std::vector<QRect>& Highlights() const { return _highlights; }
    bool IsHighlighted(QPoint cell) const;
    // How many cells of the area the player has marked or crossed.
    int CountSet(const QRect& area) const;

    // Takes the highlights away and stops a row that is being added.
    void Clear();
    // The board is the picture's or, without one, of the step's size.
    void SetupGridForStep(const TutorialStep& step, const PictureData* picture);

    bool AddsOneRow(const TutorialStep& step) const;
    void SetupExtraRowForStep(const TutorialStep& step);
    // The extra row slides out from under the board. It is only a picture of a row, and is gone when `then` runs.
    void AnimateGridExpandRow(std::function<void()> then);
    // From 0, out of sight behind the cells, to 1, in place with the board moved down to make room.
    void SetColumnsShown(double share);

protected:
    void geometryChange(const QRectF& geometry, const QRectF& old) override;

private:
    CrossGrid* AddGrid(QQuickItem*& highlightArea);
    void DrawHighlight(QQuickItem* area, const QRect& cells, QSize boardSize) const;
    void Modify(const TutorialStep& step);
    void Place();

    QQmlComponent* _highlightTemplate = nullptr;
    QQuickItem* _highlightArea = nullptr;
    QQuickItem* _extraHighlightArea = nullptr;
    CrossGrid* _grid;
    CrossGrid* _extraRow;
    std::vector<QRect> _highlights;
    double _extraRowShown = 0;
    double _columnsShown = 0;
};
