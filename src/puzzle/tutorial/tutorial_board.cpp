/*
 * Lays two grids over each other: the board itself, and a one-row grid behind it that plays the
 * part of a new row. SetupGridForStep fills the board in order, from its size or picture through
 * the written state to the step's changes, and then adds the highlights. Movement comes down to
 * two shares, _extraRowShown and _columnsShown, which Place turns into positions and opacity.
 * Clear has to come before the next setup, because highlights are only appended there.
 */
#include "puzzle/tutorial/tutorial_board.h"

#include "engine/items/anchored_item.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "puzzle/model/board_string.h"

namespace {

// Added to the x of a highlight that counts but is not drawn: x 102 stands for column 2.
constexpr int UndrawnOffset = 100;
// A board of fewer rows shows no column clues.
constexpr int FullHeight = 5;
// How far the board rises for each new row, in cells, and how far it then sinks to make room for the column clues.
constexpr double RisePerRow = 0.14525;
constexpr double RoomForColumns = 140;
constexpr int LargestFont = 84;

void DestroyChildren(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) Templates::Destroy(child);
}

template <class Visit>
void ForEachCell(const Board& board, const QRect& area, Visit visit) {
    const QRect cells = area & QRect({}, board.Size());
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x) visit(QPoint(x, y));
}

} // namespace

// AddGrid writes the two highlight areas while the members are being initialised, so they must
// stay declared before the grids; otherwise their null initialisers would run later and wipe them.
TutorialBoard::TutorialBoard(QQuickItem* parent)
    : QQuickItem(parent), _grid(AddGrid(_highlightArea)), _extraRow(AddGrid(_extraHighlightArea)) {
    _extraRow->setZ(-1);
    _extraRow->setVisible(false);
    _extraRow->ColumnClues()->setVisible(false);
    connect(_grid, &CrossGrid::contentRectChanged, this, &TutorialBoard::Place);
}

CrossGrid* TutorialBoard::AddGrid(QQuickItem*& highlightArea) {
    auto* grid = new CrossGrid(this);
    grid->setProperty("verticalBias", 0);
    grid->setProperty("largestFont", LargestFont);
    highlightArea = new QQuickItem(grid);
    connect(grid, &CrossGrid::contentRectChanged, this, [grid, area = highlightArea] {
        const QRectF cells = grid->RectOfCells({{}, grid->Model().Size()});
        area->setPosition(cells.topLeft());
        area->setSize(cells.size());
    });
    return grid;
}

void TutorialBoard::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    _grid->setSize(geometry.size());
    _extraRow->setSize(geometry.size());
}

bool TutorialBoard::IsHighlighted(QPoint cell) const {
    return std::ranges::any_of(_highlights, [cell](const QRect& area) { return area.contains(cell); });
}

int TutorialBoard::CountSet(const QRect& area) const {
    const Board& board = _grid->Model();
    int count = 0;
    ForEachCell(board, area, [&](QPoint at) { count += board.GetCell(at).state != CellState::Unchecked; });
    return count;
}

void TutorialBoard::Clear() {
    _highlights.clear();
    DestroyChildren(_highlightArea);
    // Stopped before the reset below, or the slide would show the row again.
    Tweens::Kill(this);
    _extraRow->setVisible(false);
    _extraRowShown = 0;
}

void TutorialBoard::SetupGridForStep(const TutorialStep& step, const PictureData* picture) {
    setVisible(true);
    picture ? _grid->SetupForData(*picture, false) : _grid->SetupGridSize(step.gridSize);
    _grid->EditSilently([&](Board& board) { ReadBoardString(step.gridState, board, picture); });
    Modify(step);
    // Without a picture, a 5 by 4 board hides the column clues and a 5 by 5 one shows them.
    SetColumnsShown(picture || step.gridSize.height() >= FullHeight ? 1 : 0);

    for (const QVariant& highlight : step.highlights) {
        const QRect cells = highlight.toRect();
        const bool drawn = cells.x() < UndrawnOffset;
        _highlights.push_back(drawn ? cells : cells.translated(-UndrawnOffset, 0));
        if (drawn) DrawHighlight(_highlightArea, cells, _grid->Model().Size());
    }
}

void TutorialBoard::Modify(const TutorialStep& step) {
    std::map<int, CellLook> redCells;
    _grid->EditSilently([&](Board& board) {
        // Changes apply in script order. SetMarked and SetCrossed alter both the answer and the
        // state, SetCrossButUnmark only the answer. SetRed reads the answer, so it must come after
        // a change to the same cell.
        for (const GridModificator* change : step.customModificationsOnLoad) {
            ForEachCell(board, change->area, [&](QPoint at) {
                switch (change->action) {
                    case GridModificator::SetMarked:
                    case GridModificator::SetCrossed:
                        board.SetSolid(at, change->action == GridModificator::SetMarked);
                        return board.SetStateSilent(at, board.GetCell(at).RightState());
                    case GridModificator::SetCrossButUnmark:
                        return board.SetSolid(at, false);
                    case GridModificator::SetRed:
                        // The key counts along the rows: on a board 5 wide, (2, 1) is 7.
                        redCells[at.x() + at.y() * board.Width()] = board.GetCell(at).isSolid
                                                                        ? CellLook::Filled(BoardColors::Error)
                                                                        : CellLook{.cross = BoardColors::Error};
                        return;
                    case GridModificator::No:
                        return;
                }
            });
        }
        board.RefreshColumns();
    });
    _grid->SetCellOverrides(std::move(redCells));
}

void TutorialBoard::DrawHighlight(QQuickItem* area, const QRect& cells, QSize boardSize) const {
    // Anchors are shares of the area, with y counted from the bottom: on a 5 by 5 board a
    // highlight over the whole of row 1 runs from (0, 0.6) to (1, 0.8). The 1 is added below
    // because QRect's right and bottom name the last cell inside.
    const auto anchor = [&](int x, int y) {
        return QPointF(double(x) / boardSize.width(), 1 - double(y) / boardSize.height());
    };
    Templates::Create<AnchoredItem>(_highlightTemplate, area)
        ->SetAnchors(anchor(cells.left(), cells.bottom() + 1), anchor(cells.right() + 1, cells.top()));
}

bool TutorialBoard::AddsOneRow(const TutorialStep& step) const {
    // Compared with the board as it is now, so ask before the step is set up: 5 by 2 adds a row to
    // 5 by 1.
    return step.gridSize == _grid->Model().Size() + QSize(0, 1);
}

void TutorialBoard::SetupExtraRowForStep(const TutorialStep& step) {
    const int last = step.gridSize.height() - 1;
    // Rows may be parted by line breaks or slashes; for a height of 3, section 2 is the new row.
    const QString row = QString(step.gridState).replace('\n', '/').section('/', last, last);
    _extraRow->SetupGridSize({step.gridSize.width(), 1});
    _extraRow->EditSilently([&](Board& board) { ReadBoardString(row, board, nullptr); });

    DestroyChildren(_extraHighlightArea);
    for (const QVariant& highlight : step.highlights) {
        const QRect cells = highlight.toRect();
        if (cells.y() >= last && cells.x() < UndrawnOffset)
            DrawHighlight(_extraHighlightArea, cells.translated(0, -last), _extraRow->Model().Size());
    }
}

void TutorialBoard::AnimateGridExpandRow(std::function<void()> then) {
    // A script may ask for the animation before any step has added a row.
    if (_extraRow->Model().Height() == 0) _extraRow->SetupGridSize({_grid->Model().Width(), 1});
    const auto slide = [this](double share) {
        _extraRowShown = share;
        _extraRow->setVisible(true);
        Place();
    };
    Tweens::Value(this, 0, 1, 0.8, slide).SetDelay(1).SetEase(Ease::OutExpo).OnComplete([this, then = std::move(then)] {
        _extraRow->setVisible(false);
        _extraRowShown = 0;
        Place();
        // Called last, as it may set up the real board with its new row, and the extra row must no
        // longer count by then.
        if (then) then();
    });
}

void TutorialBoard::SetColumnsShown(double share) {
    _columnsShown = share;
    Place();
}

void TutorialBoard::Place() {
    const int rows = _grid->Model().Height();
    if (rows == 0) return;
    const double cell = _grid->RectOfCells({0, 0, 1, 1}).height();
    // A row sliding in counts as far as it is shown: 1 row with another fully shown leaves 3 to
    // come, as does a board of 2 rows, so nothing jumps when the real row takes over.
    const double rowsToCome = std::max(0.0, FullHeight - rows - _extraRowShown);
    // With 1 row, cells 100 high and the clues hidden, this is 4 * 14.525 - 140 = -81.9.
    _grid->setY(rowsToCome * RisePerRow * cell - (1 - _columnsShown) * RoomForColumns);
    // At share 0 the extra row lies behind the last row, and at 1 just below it.
    _extraRow->setY(_grid->y() + (rows - 1 + _extraRowShown) * cell);
    _extraRow->setOpacity(_extraRowShown);

    CluePanel* clues = _grid->ColumnClues();
    // Hidden clues are pushed down by their own height, behind the cells, and rise as the share
    // grows.
    clues->setY(_grid->ContentRect().top() + (1 - _columnsShown) * clues->height());
    clues->setOpacity(_columnsShown);
    clues->setVisible(_columnsShown > 0);
}
