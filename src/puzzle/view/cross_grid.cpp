/*
 * Keeps the board, its clues and its effects on the screen in step with one shared _scene. A
 * change is written to _scene first, and then the items that show it are repainted or placed.
 * Relayout turns the item's size into whole device pixels and picks between moving the items and
 * painting them again. The conversions between scene positions, pixels and cells rest on the
 * origin and scale that Relayout stores.
 */
#include "puzzle/view/cross_grid.h"

#include <QQuickWindow>

#include "engine/frame/timers.h"
#include "engine/items/canvas.h"
#include "picture/picture_data.h"
#include "puzzle/view/cells_painter.h"

// Later children lie over earlier ones, so the mistake marker covers the cells and the touch area
// is on top. The panels keep a reference to _scene, which is declared before them and so exists by
// now.
CrossGrid::CrossGrid(QQuickItem* parent)
    : QQuickItem(parent),
      _rowClues(new CluePanel(this, _scene, CrossColumn::Direction::Row)),
      _columnClues(new CluePanel(this, _scene, CrossColumn::Direction::Column)),
      _cells(new PixelItem(this, [this](QPainter& painter) { PaintCells(painter, _scene); })),
      _mistakeMarker(new PixelItem(this, [this](QPainter& painter) { PaintMistakeMarker(painter, _scene); })),
      _touchArea(new PointerArea(this)) {
    connect(this, &CrossGrid::arrangementChanged, this, [this] { Relayout(); });
}

void CrossGrid::SetupForData(const PictureData& picture, bool isMulticolor) {
    SetBoard(Board(picture, isMulticolor));
}

void CrossGrid::SetupGridSize(QSize size) {
    // The new board takes over the colour mode of the present one, read before SetBoard replaces
    // it.
    SetBoard(Board(size, Model().IsMulticolor()));
}

void CrossGrid::SetBoard(Board board) {
    _scene.board = std::move(board);
    // What refers to cells of the old board goes with it; the viewport and the bold row stay.
    _scene.effects = {};
    _scene.highlight = {};
    _scene.overrides.clear();
    Relayout();
}

void CrossGrid::EditSilently(const std::function<void(Board&)>& edit) {
    edit(_scene.board);
    Relayout();
}

void CrossGrid::SetState(QPoint at, CellState state, Color32 color) {
    Report(_scene.board.Move(at, state, color), at);
}

void CrossGrid::ApplyColor(QPoint at) {
    Report(_scene.board.ApplyColor(at), at);
}

void CrossGrid::Report(MoveOutcome outcome, QPoint at) {
    if (outcome == MoveOutcome::Unchanged) return;
    _cells->Repaint();
    (outcome == MoveOutcome::Mistake ? onCellMistake : onCellUpdated).Emit(at);
}

CrossColumn::Change CrossGrid::CompareRowMap(const CrossColumn& line) {
    const CrossColumn::Change change = _scene.board.CompareRowMap(line);
    RepaintLine(line);
    // Only the digits of a single-colour board take their colour from the effects, so coloured
    // tiles have no glow to start.
    if (!Model().IsMulticolor()) {
        for (const int number : change.satisfied) _scene.effects.StartDigit(line, number);
        RunEffects();
    }
    return change;
}

void CrossGrid::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    if (geometry.size() != old.size()) Relayout(false);
}

void CrossGrid::updatePolish() {
    // Polishing waits for the next frame, so several scale changes in a row cost one layout.
    Relayout(false);
}

void CrossGrid::Relayout(bool boardChanged) {
    // The item may not be in a canvas yet when it is built, so the first layout that finds one
    // makes the connection.
    const Canvas* canvas = Canvas::Of(this);
    // A window that keeps its shape changes the pixels of a unit, and nothing else.
    if (canvas && !_canvasScale) _canvasScale = connect(canvas, &QQuickItem::scaleChanged, this, &QQuickItem::polish);
    const double pixelsPerUnit =
        (canvas ? canvas->scale() : 1) * (window() ? window()->effectiveDevicePixelRatio() : 1);
    const bool sameScale = std::exchange(_pixelsPerUnit, pixelsPerUnit) == pixelsPerUnit;

    const QSize space(int(width() * _pixelsPerUnit), int(height() * _pixelsPerUnit));
    const BoardLayout fitted = BoardLayout::Fit(Model(), space, qRound(_largestFont * _pixelsPerUnit));
    // Has to be worked out before the next line overwrites the old layout.
    const bool sameLook = !boardChanged && sameScale && fitted == _scene.layout;
    const BoardLayout& layout = _scene.layout = fitted;
    const QSize total = layout.TotalSize(Model());
    // With 100 pixels of spare height, a bias of 0.5 puts the top at 50. The cells then begin past
    // the clues, the gap and the frame.
    const QPoint corner((space.width() - total.width()) / 2, qRound((space.height() - total.height()) * _verticalBias));
    _viewOrigin = corner + QPoint(layout.rowDepth, layout.columnDepth) + QPoint(1, 1) * (layout.gap + layout.frame);
    // While the room round the board grows or shrinks, the board only moves.
    if (sameLook) {
        Place();
    } else {
        Arrange();
        _rowClues->RepaintAll();
        _columnClues->RepaintAll();
    }

    const QRectF content(QPointF(corner) / _pixelsPerUnit, QSizeF(total) / _pixelsPerUnit);
    if (std::exchange(_contentRect, content) != content) emit contentRectChanged();
}

void CrossGrid::Arrange() {
    Place();
    _cells->Repaint();
}

void CrossGrid::Place() {
    const BoardLayout& layout = _scene.layout;
    const int offset = layout.frame + layout.gap;
    _rowClues->Arrange(_viewOrigin - QPoint(offset + layout.rowDepth, 0), _pixelsPerUnit);
    _columnClues->Arrange(_viewOrigin - QPoint(0, offset + layout.columnDepth), _pixelsPerUnit);
    // The cells' item includes the frame, so it starts that much before the origin, which is the
    // corner of the cells themselves.
    _cells->Place({_viewOrigin - QPoint(layout.frame, layout.frame), layout.FieldSize(Model())}, _pixelsPerUnit);

    const MistakeEffect* mistake = _scene.effects.Mistake();
    // Without a mistake the marker shrinks to an empty rectangle, so starting or ending one has to
    // come through here.
    _mistakeMarker->Place(mistake ? MistakeMarkerRect(_scene).translated(_viewOrigin) : QRect(), _pixelsPerUnit);
    _touchArea->setPosition(_touchAreaExtended ? QPointF() : _cells->position());
    _touchArea->setSize(_touchAreaExtended ? size() : _cells->size());
}

void CrossGrid::SetViewport(const BoardViewport& viewport) {
    if (std::exchange(_scene.viewport, viewport) != viewport) Arrange();
}

void CrossGrid::SetTouchAreaExtended(bool extended) {
    _touchAreaExtended = extended;
    Arrange();
}

QPointF CrossGrid::ToCells(QPointF scenePosition) const {
    const QPointF inView = mapFromScene(scenePosition) * _pixelsPerUnit - _viewOrigin;
    const QSize view = _scene.ViewSize();
    // Turns a fraction of the view into a fraction of the board. On a whole board of 10 columns
    // shown 400 pixels wide, 100 pixels from the left is 0.25, and so 2.5 cells. The view's size
    // is a divisor, so the grid must have been laid out.
    const QPointF onBoard = Viewport().ToBoard({inView.x() / view.width(), inView.y() / view.height()});
    return {onBoard.x() * Model().Width(), onBoard.y() * Model().Height()};
}

QPointF CrossGrid::Restricted(QPointF inCells) const {
    const QPointF first = Viewport().ToBoard({0, 0});
    const QPointF last = Viewport().ToBoard({1, 1});
    const auto restrict = [](double value, double from, double to) {
        // On a whole board 10 cells wide the range is 0.5 to 9.5, so -3 becomes 0.5 and 9.9
        // becomes 9.5.
        return std::min(std::max(value, from + 0.5), to - 0.5);
    };
    return {restrict(inCells.x(), first.x() * Model().Width(), last.x() * Model().Width()),
            restrict(inCells.y(), first.y() * Model().Height(), last.y() * Model().Height())};
}

QRectF CrossGrid::RectOfCells(const QRect& cells) const {
    const QRect pixels = _scene.RectOf(cells).translated(_viewOrigin);
    return {QPointF(pixels.topLeft()) / _pixelsPerUnit, QSizeF(pixels.size()) / _pixelsPerUnit};
}

void CrossGrid::SetHighlight(const BoardHighlight& highlight) {
    const QPoint before = std::exchange(_scene.highlight, highlight).lines;
    _cells->Repaint();
    if (before == highlight.lines) return;
    // The lines that lose the highlight need painting as much as those that gain it.
    for (const QPoint lines : {before, highlight.lines}) {
        _columnClues->RepaintLine(lines.x());
        _rowClues->RepaintLine(lines.y());
    }
}

void CrossGrid::SetBoldRow(int row) {
    _scene.boldRow = row;
    _rowClues->RepaintAll();
}

void CrossGrid::SetCellOverrides(std::map<int, CellLook> looks) {
    _scene.overrides = std::move(looks);
    _cells->Repaint();
}

void CrossGrid::AnimateColumnSolved(const CrossColumn& line, int from) {
    _scene.effects.StartWave(line, from);
    RunEffects();
}

void CrossGrid::AnimateMistake(const MistakeEffect& mistake) {
    _scene.effects.StartMistake(mistake);
    // The marker gets its place first, since the frame job only repaints it.
    Arrange();
    RunEffects();
}

void CrossGrid::EndMistake() {
    _scene.effects.EndMistake();
    Arrange();
}

void CrossGrid::AnimateShowResult(const PictureData& picture, QPoint fromCoord) {
    _scene.effects.StartReveal(picture.texFrom, fromCoord);
    RunEffects();
}

void CrossGrid::RepaintLine(const CrossColumn& line) {
    (line.IsRow() ? _rowClues : _columnClues)->RepaintLine(line.Coord());
}

void CrossGrid::RunEffects() {
    // An effect started while others run joins their job; a second job would move time on twice a
    // frame.
    if (_effectsJob.IsActive() || !_scene.effects.IsRunning()) return;
    _effectsJob = Timers::EveryFrame(this, [this] {
        // Asked before time moves on, so that an effect's last frame is painted too.
        RepaintWhatMoves();
        _scene.effects.Advance(Time::Delta());
        if (!_scene.effects.IsRunning()) _effectsJob.Cancel();
    });
}

void CrossGrid::RepaintWhatMoves() {
    if (_scene.effects.MovesCells()) _cells->Repaint();
    if (_scene.effects.Mistake()) _mistakeMarker->Repaint();
    for (const CrossColumn& line : Model().Columns())
        if (_scene.effects.Moves(line)) RepaintLine(line);
}
