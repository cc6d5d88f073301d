#pragma once

#include <QQuickItem>

#include "base/signal.h"
#include "engine/frame/job.h"
#include "engine/items/pointer_area.h"
#include "puzzle/view/board_scene.h"
#include "puzzle/view/clue_panel.h"

class PictureData;

// The board on the screen: it holds the Board, and shows its cells and clues as large as its own size allows, with
// their highlights and effects. Every change goes through it, so what is seen never lags behind.
//
// A position "in cells" counts from the board's top left, one unit a cell: (0.5, 0.5) is the middle of the first.
class CrossGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Where the board stands when there is height to spare: 0 at the top, 1 at the bottom.
    Q_PROPERTY(double verticalBias MEMBER _verticalBias NOTIFY arrangementChanged)
    Q_PROPERTY(int largestFont MEMBER _largestFont NOTIFY arrangementChanged)
    // What the board and its clues take up of this item.
    Q_PROPERTY(QRectF contentRect READ ContentRect NOTIFY contentRectChanged)

public:
    explicit CrossGrid(QQuickItem* parent = nullptr);

    const Board& Model() const { return _scene.board; }
    void SetupForData(const PictureData& picture, bool isMulticolor);
    // A board without solid cells.
    void SetupGridSize(QSize size);
    // Changes the board without raising an event or starting an effect.
    void EditSilently(const std::function<void(Board&)>& edit);

    // The player's move, and a hint. They raise one of the two events unless nothing changes.
    void SetState(QPoint at, CellState state, Color32 color);
    void ApplyColor(QPoint at);
    Signal<QPoint> onCellUpdated;
    Signal<QPoint> onCellMistake;
    // Checks a line's clue and lets its newly satisfied numbers glow.
    CrossColumn::Change CompareRowMap(const CrossColumn& line);

    // Geometry.
    QPointF ToCells(QPointF scenePosition) const;
    // The nearest position that is the middle of a cell in view, or further inside.
    QPointF Restricted(QPointF inCells) const;
    // In this item's coordinates; on a zoomed board it may reach out of view.
    QRectF RectOfCells(const QRect& cells) const;
    QRectF ContentRect() const { return _contentRect; }
    const BoardViewport& Viewport() const { return _scene.viewport; }
    void SetViewport(const BoardViewport& viewport);

    // Parts.
    QQuickItem* CellsItem() const { return _cells; }
    CluePanel* RowClues() const { return _rowClues; }
    CluePanel* ColumnClues() const { return _columnClues; }
    PointerArea* TouchArea() const { return _touchArea; }
    // The touch area covers the whole item, not just the cells.
    void SetTouchAreaExtended(bool extended);

    // Highlights.
    const BoardHighlight& Highlight() const { return _scene.highlight; }
    void SetHighlight(const BoardHighlight& highlight);
    void SetCellOverrides(std::map<int, CellLook> looks);
    // -1 for none.
    void SetBoldRow(int row);

    // Effects.
    void AnimateColumnSolved(const CrossColumn& line, int from);
    // The cell keeps the mistake's look until EndMistake.
    void AnimateMistake(const MistakeEffect& mistake);
    void EndMistake();
    void AnimateShowResult(const PictureData& picture, QPoint fromCoord);

signals:
    void arrangementChanged();
    void contentRectChanged();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void updatePolish() override;

private:
    void SetBoard(Board board);
    void Report(MoveOutcome outcome, QPoint at);
    // Fits the board to the item. Unless the board has changed, only a change of its layout paints it again.
    void Relayout(bool boardChanged = true);
    void Arrange();
    void Place();
    void RepaintLine(const CrossColumn& line);
    void RunEffects();
    void RepaintWhatMoves();

    BoardScene _scene;
    CluePanel* _rowClues;
    CluePanel* _columnClues;
    PixelItem* _cells;
    PixelItem* _mistakeMarker;
    PointerArea* _touchArea;
    JobHandle _effectsJob;
    QMetaObject::Connection _canvasScale;

    double _verticalBias = 0.5;
    int _largestFont = 56;
    bool _touchAreaExtended = false;
    double _pixelsPerUnit = 1;
    QPoint _viewOrigin; // of the cells in this item, in pixels
    QRectF _contentRect;
};
