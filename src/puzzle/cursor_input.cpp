/*
 * Moves a cursor over the board and draws from its cell. Down starts a timer for the long press;
 * Drag moves the cursor and, once a line has started, holds it to one row or column; Up decides
 * between a tap, a previewed line and nothing. The drawing goes through the shared StrokeInput,
 * and the frame, lit lines and preview go to the grid as a highlight and cell overrides. Setup
 * must come first, since it places the cursor and sets the flags that the other methods branch on.
 */
#include "puzzle/cursor_input.h"

#include <QLineF>

#include "engine/frame/clock.h"
#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"
#include "experiments/feature.h"
#include "marketing/marketing.h"
#include "puzzle/game_controller.h"
#include "ui/menu_controller.h"

namespace {

// Both the timer in Down and the limit for a tap in Up use this, so a press is one or the other.
constexpr double LongPressDelay = 0.4;
constexpr double HighlightTime = 0.1;
constexpr int UsesPerReport = 20;
// The cursor stays this far inside the board, in cells.
constexpr double Edge = 0.05;

// Cell (3, 4) has its centre at (3.5, 4.5).
QPointF CentreOf(QPoint cell) {
    return QPointF(cell) + QPointF(0.5, 0.5);
}

} // namespace

void CursorInput::Setup(bool inUse, bool followsFinger, bool drawsDirectly) {
    _inUse = inUse;
    _followsFinger = followsFinger;
    _drawsDirectly = drawsDirectly;
    _position = QPointF(_game.Model().Width(), _game.Model().Height()) / 2;
    _emphasis.Kill();
    _signs.Kill();
    _game.Grid().SetHighlight({.onCells = !followsFinger});
    _game.Grid().SetTouchAreaExtended(inUse && !followsFinger);
    if (!followsFinger) UpdateHighlightForCell();
}

void CursorInput::Down(const Touch& touch) {
    // The raw position is tested because MoveTo clamps: a press beside the board would otherwise
    // count as a tap on an edge cell.
    _isTap = !_followsFinger || _game.Model().HasCell(StrokeInput::CellAt(_game.Grid().ToCells(touch.pressPosition)));
    if (_followsFinger) MoveTo(_game.Grid().ToCells(touch.pressPosition));
    _pressedCell = Cell();
    _pressedAt = Time::Game();
    // A pending end of the last tap would call CursorIndicateActive(false), which also cancels the
    // long press started on the next line.
    _tapEnd.Cancel();
    _longPress = Timers::After(&_lifetime, LongPressDelay, [this] { ActivateLongPress(); });
    UpdateHighlightForCell();
}

void CursorInput::ActivateLongPress() {
    // The timer, a held press and a drag out of the cell can each come here; only the first starts
    // the line.
    if (_lineStart) return;
    _lineStart = Cell();
    _axis = Axis::Free;
    CursorIndicateActive(true);
    MenuController::Instance().PlaySound(SoundCode::LongTap);
    if (!_drawsDirectly) return;
    // The first cell is drawn at once, so the press is no longer a tap.
    _isTap = false;
    _drawn = QRect(Cell(), Cell());
    _stroke.Begin(Cell());
}

void CursorInput::BeginDrag(double secondsHeld) {
    // Under the finger a line is ready sooner than many a click ends, so only leaving the cell rules a tap out.
    if (!_followsFinger) _isTap = false;
    // The rest before Down counts towards the press: after 0.15 seconds held, the tap limit is
    // reached 0.25 seconds after Down.
    _pressedAt -= secondsHeld;
    if (secondsHeld > 0) ActivateLongPress();
    // Moving before the long press cancels its timer, so the cursor just travels.
    if (!_lineStart) CursorIndicateActive(false);
}

void CursorInput::Drag(const Touch& touch) {
    const CrossGrid& grid = _game.Grid();
    const QPointF finger = grid.ToCells(touch.position);
    // The cursor moves by the finger's step times this: 5 cells become 6 on a board 10 wide, and
    // 10 cells become 9 on one 20 wide.
    const double speed = _game.Model().Width() < 15 ? 1.2 : 0.9;
    QPointF target =
        _followsFinger ? finger : _position + (finger - grid.ToCells(touch.position - touch.delta)) * speed;
    const QPoint cell = StrokeInput::CellAt(target);
    if (_followsFinger && cell != _pressedCell) {
        _isTap = false;
        // The cursor has not moved yet, so the line starts in the pressed cell and not in the one
        // just entered.
        ActivateLongPress();
    }

    if (_lineStart) {
        // The first cell that differs fixes the axis. From (3, 3), a move to (4, 3) gives a row; a
        // diagonal jump to (4, 4) gives a column.
        if (_axis == Axis::Free && cell != *_lineStart) _axis = cell.y() == _lineStart->y() ? Axis::Row : Axis::Column;
        // A line ends where the view does.
        if (_axis != Axis::Free && _followsFinger) target = grid.Restricted(target);
        // Holding the other coordinate at the first cell's centre keeps the line straight however
        // the finger wanders.
        if (_axis == Axis::Row) target.setY(CentreOf(*_lineStart).y());
        if (_axis == Axis::Column) target.setX(CentreOf(*_lineStart).x());
    }
    MoveTo(target);
    // A preview that comes back to its first cell may set off along the other line; a drawn line keeps to its own.
    if (_lineStart == Cell() && !_drawsDirectly) _axis = Axis::Free;
    UpdateHighlightForCell();
    // Any cell may end the stroke, or the game, so this comes last.
    if (_lineStart && _drawsDirectly) _stroke.MoveTo(Cell());
}

void CursorInput::MoveTo(QPointF position) {
    // On a board 10 wide, x stays between 0.05 and 9.95, so the cursor never leaves the outermost
    // cells.
    _position = {std::clamp(position.x(), Edge, _game.Model().Width() - Edge),
                 std::clamp(position.y(), Edge, _game.Model().Height() - Edge)};
}

void CursorInput::Up(const Touch& touch) {
    // The line, its length and the tap are read before Cancel, which clears all three.
    const std::optional<QPoint> from = _lineStart;
    const int length = PreviewLength();
    const bool isTap = _isTap && Time::Game() - _pressedAt < LongPressDelay;
    Cancel();

    if (isTap) {
        UpdateHighlightForCell();
        CursorIndicateActive(true);
        _tapEnd = Timers::After(
            &_lifetime, HighlightTime, [this] { CursorIndicateActive(false); }, TimeScale::Unscaled);
        // The stroke begun here is ended by BoardInput::Up, right after this method returns.
        _stroke.Begin(Cell());
        CountUse("g_cursor_tap", touch, {});
    } else if (length > 0) {
        PaintLine(*from);
        CountUse("g_cursor_paint", touch, QString::number(length));
    }
}

void CursorInput::PaintLine(QPoint from) {
    // The whole line makes one cell sound. The end cell is copied before the painting starts, so
    // nothing that happens during it can shift the line's end.
    _game.WithCellSounds(1, [&, to = Cell()] {
        _stroke.Begin(from);
        _stroke.MoveTo(to);
    });
}

void CursorInput::Cancel() {
    _isTap = false;
    // With no line start, the update below sends an empty preview and a frame of one cell.
    _lineStart.reset();
    UpdateHighlightForCell();
    CursorIndicateActive(false);
}

void CursorInput::CountUse(const QString& event, const Touch& touch, std::optional<QString> length) {
    Marketing& marketing = Marketing::Instance();
    // A stored count of 19 becomes 20, is reported and starts again at 0. With the feature off it
    // keeps growing and nothing is sent.
    const int uses = marketing.CursorTapsFromLatestEvents() + 1;
    const bool reports = uses >= UsesPerReport && FeatureExtensions::Enabled(Feature::Cursor);
    marketing.SetCursorTapsFromLatestEvents(reports ? 0 : uses);
    if (!reports) return;

    const CrossGrid& grid = _game.Grid();
    const QPointF cursor = grid.mapToScene(grid.RectOfCells({Cell(), Cell()}).center());
    const auto distance = float(QLineF(touch.pressPosition, cursor).length());
    marketing.FireAutoEvent(event, {.game = &_game, .distance = distance, .text = std::move(length)});
}

int CursorInput::PreviewLength() const {
    if (_drawsDirectly) return 0;
    // Both ends count: from (2, 5) to (6, 5) the distance is 4 and the length 5. This holds
    // because a line is straight.
    return _lineStart && _lineStart != Cell() ? (Cell() - *_lineStart).manhattanLength() + 1 : 0;
}

void CursorInput::UpdateHighlightForCell() {
    if (!_inUse) return;
    BoardHighlight highlight = _game.Grid().Highlight();
    // A line lights only itself, not the lines that it crosses.
    const Axis alone = _lineStart && !_followsFinger ? _axis : Axis::Free;
    highlight.lines = {alone == Axis::Row ? -1 : Cell().x(), alone == Axis::Column ? -1 : Cell().y()};
    // The area only grows, so the frame still covers the drawn cells when the finger turns back.
    if (_lineStart && _drawsDirectly) _drawn |= QRect(Cell(), Cell());
    highlight.region = _lineStart && _drawsDirectly ? _drawn : QRect::span(_lineStart.value_or(Cell()), Cell());
    _game.Grid().SetHighlight(highlight);
    ShowPreview();
    RefreshPenModeIndicator();
}

void CursorInput::ShowPreview() {
    std::map<int, CellLook> looks;
    if (PreviewLength() > 0) {
        const Board& board = _game.Model();
        // The first cell sets the rule for the whole line, so cells that it would not affect get
        // no preview.
        const StrokeRule rule = _stroke.RuleFrom(*_lineStart);
        const QRect line = QRect::span(*_lineStart, Cell());
        for (int i = 0; i < int(board.Cells().size()); ++i)
            if (line.contains(board.CoordOf(i)) && rule.ShouldBeAffected(board.Cells()[i]))
                looks[i] = CellLook::Preview(rule.DragMode());
    }
    // An empty map is sent too, as that removes the last preview.
    _game.Grid().SetCellOverrides(std::move(looks));
}

void CursorInput::CursorIndicateActive(bool active) {
    // Each change of state ends the wait for a long press, whichever way the cursor is used.
    _longPress.Cancel();
    if (_followsFinger) {
        if (!active) _game.Grid().SetHighlight({.onCells = false});
        return;
    }
    _emphasis.Kill();
    _emphasis = AnimateHighlight(&BoardHighlight::emphasis, active ? 1 : 0).SetEase(Ease::InOutSine);
    RefreshPenModeIndicator();
}

void CursorInput::RefreshPenModeIndicator() {
    if (!_inUse || _followsFinger || !_game.Model().HasCell(Cell())) return;
    const CellState state = _game.Model().GetCell(Cell()).state;
    const CellState tool = _game.Mode() ? CellState::Marked : CellState::Crossed;
    // Without lives, a tap changes any cell whose state differs from the tool; otherwise only an
    // unchecked one. A crossed cell under the mark tool shows the sign only in the first case.
    const bool tapChanges = _game.IsHeartlessMode() ? state != tool : state == CellState::Unchecked;
    const bool shown = tapChanges && !_lineStart && !_game.Hints().IsHintMode();

    _signs.Kill();
    // Both signs are animated together, so a switch of mode fades one out as the other comes in.
    _signs = Tweens::Sequence(&_lifetime)
                 .Append(AnimateHighlight(&BoardHighlight::markSign, shown && _game.Mode() ? 1 : 0))
                 .Join(AnimateHighlight(&BoardHighlight::crossSign, shown && !_game.Mode() ? 1 : 0));
}

Tween CursorInput::AnimateHighlight(double BoardHighlight::*value, double to) {
    return Tweens::Value(&_lifetime, _game.Grid().Highlight().*value, to, HighlightTime, [this, value](double now) {
        BoardHighlight highlight = _game.Grid().Highlight();
        // The highlight is read afresh at each step and only one value replaced, so animations
        // running together, and moves of the cursor, do not undo each other. An unchanged value is
        // not sent.
        if (std::exchange(highlight.*value, now) != now) _game.Grid().SetHighlight(highlight);
    });
}
