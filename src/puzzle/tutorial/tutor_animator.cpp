/*
 * Plays the animation of a pointer and clears up after it. componentComplete finds the
 * GameTutorial among the item's ancestors, without which the pointer does nothing; then Animate
 * chains the mode's tweens onto _animation, and Watch runs in every frame. Watch may hide the
 * pointer once the player has responded, and hiding leads to Finish, which stops both and puts
 * back what the animation changed around it. The Append methods build a round piece by piece, so
 * the order of their calls is the order on the screen.
 */
#include "puzzle/tutorial/tutor_animator.h"

#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"
#include "puzzle/tutorial/game_tutorial.h"
#include "ui/menu_screen.h"

namespace {

// The pointers that draw sweep along the first row of a board this wide.
constexpr int RowLength = 5;
constexpr double SweepTurn = 60;

} // namespace

void TutorAnimator::componentComplete() {
    QQuickItem::componentComplete();
    for (QQuickItem* item = parentItem(); item && !_tutu; item = item->parentItem())
        _tutu = qobject_cast<GameTutorial*>(item);
    if (!_tutu) return;

    if (_lockUntilFinished) _tutu->SetDisableDrawing(true);
    if (_animationMode == ExpandToAdvice) {
        // It spans the whole screen, just behind the content.
        QQuickItem* panel = MenuScreen::Of(this)->panel;
        // Read before the move below, which would make this item the panel's last child.
        QQuickItem* content = panel->childItems().last();
        setParentItem(panel);
        stackBefore(content);
    }
    if (_animationMode == PulseRow) _path = {_tutu->Grid().RowClues()->Strip(0)};

    if (_animationMode != Custom) Animate(_duration * 1.5);
    Watch();
    _watch = Timers::EveryFrame(this, [this] { Watch(); });
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible()) Finish();
    });
}

void TutorAnimator::ClickToGoNextStep() {
    if (_tutu) _tutu->OnClickNext();
    setVisible(false);
}

TutorAnimator::Spot TutorAnimator::Cell(QPoint cell) const {
    return [this, cell] {
        const CrossGrid& grid = _tutu->Grid();
        return grid.mapToItem(parentItem(), grid.RectOfCells({cell, cell}).center());
    };
}

TutorAnimator::Spot TutorAnimator::Tool(bool mark) const {
    return [this, mark] {
        const QQuickItem& control = _tutu->ModeSwitch();
        // The quarter points are the centres of the two halves: on a switch 200 wide the cross is
        // at x 50 and the mark at 150.
        return control.mapToItem(parentItem(), {control.width() * (mark ? 0.75 : 0.25), control.height() / 2});
    };
}

void TutorAnimator::Animate(double d) {
    _animation = Tweens::Sequence(this).SetEase(Ease(_ease)).SetDelay(_delay).SetLoops(Tween::Forever);
    switch (_animationMode) {
        case TurnDot:
        case TurnCross:
            // Starts with the opposite tool, so that there is a switch to make: TurnDot begins
            // with the cross.
            _tutu->SetMode(_animationMode == TurnCross);
            AppendTurn(_animationMode == TurnDot, d);
            break;
        case HowToDraw:
            AppendHowToDraw(d);
            break;
        case Questions:
            for (int pulse = 0; pulse < 3; ++pulse) AppendPulse(0.2, 0.9 * d / 3);
            break;
        case TouchFirst:
            AppendPress(Cell({0, 0}), 0.75 * d, 0.25 * d);
            break;
        case PulseRow:
            _tutu->Grid().SetBoldRow(0);
            AppendPulse(0.5, 0.95 * d);
            break;
        case ArrowToAppear:
            _animation.SetLoops(1)
                .Append(Tweens::Rotate(this, 15, d).From())
                .Join(Tweens::Fade(this, 0, 0.9 * d).From());
            break;
        case ShowColumns:
            _tutu->Field().SetColumnsShown(0);
            _animation.SetLoops(1).Append(
                Tweens::Value(this, 0, 1, d, [this](double share) { _tutu->Field().SetColumnsShown(share); }));
            break;
        case FillRow:
            AppendSweep(0.9 * d, 0.8 * d);
            break;
        case ExpandToAdvice:
        case Custom:
            _animation.SetLoops(1);
            break;
    }
    if (_lockUntilFinished) _animation.AppendCallback([this] { _tutu->SetDisableDrawing(false); });
}

void TutorAnimator::AppendMove(const Spot& from, const Spot& to, double seconds) {
    // The first move also places the pointer right away, or it would wait out the delay wherever
    // it was created.
    if (_animation.Duration() == 0) setPosition(from());
    _animation.Append(Tweens::Value(this, 0, 1, seconds,
                                    [this, from, to](double share) { setPosition(from() + (to() - from()) * share); }));
}

void TutorAnimator::AppendPress(const Spot& at, double wait, double seconds) {
    // A move from a spot to itself is a wait that still follows the spot if the window changes.
    AppendMove(at, at, wait);
    _animation.Append(Tweens::PunchScale(this, -0.2, seconds, 0));
}

void TutorAnimator::AppendTurn(bool toMark, double d) {
    // Half of d goes on the way over, a quarter on waiting and a quarter on the press, so the turn
    // takes d in all.
    AppendMove(Tool(!toMark), Tool(toMark), 0.5 * d);
    AppendPress(Tool(toMark), 0.25 * d, 0.25 * d);
}

void TutorAnimator::AppendSweep(double seconds, double turnSeconds) {
    // The reset sits at the start of the round, not of the sweep, because the round before leaves
    // the pointer turned by SweepTurn.
    _animation.InsertCallback(0, [this] { setRotation(0); });
    AppendMove(Cell({0, 0}), Cell({0, 0}), 0.1);
    AppendMove(Cell({0, 0}), Cell({RowLength - 1, 0}), seconds);
    _animation.Join(Tweens::Value(this, 0, SweepTurn, turnSeconds, [this](double turn) { setRotation(turn); }));
}

void TutorAnimator::AppendHowToDraw(double d) {
    // The demonstration draws on the real board, so a round has to begin by taking the cross and
    // emptying the row.
    _animation.AppendCallback([this] {
        _tutu->SetMode(false);
        MarkFirstCells(0);
    });
    AppendTurn(true, 0.3 * d);
    _animation.AppendCallback([this] { _tutu->SetMode(true); });
    AppendMove(Tool(true), Cell({0, 0}), 0.2 * d);
    AppendSweep(0.4 * d, 0.35 * d);
    // x runs from 0 to 4 alongside the sweep; at 2.6 it rounds to 3, and 4 cells are marked.
    _animation.Join(Tweens::Value(this, 0, RowLength - 1, 0.4 * d, [this](double x) { MarkFirstCells(qRound(x) + 1); }))
        .AppendCallback([this] { _tutu->SetMode(false); });
}

void TutorAnimator::MarkFirstCells(int count) {
    // The tween calls this far more often than the number of cells changes, and the board is
    // edited only when it does.
    if (_tutu->Field().CountSet({0, 0, RowLength, 1}) == count) return;
    _tutu->Grid().EditSilently([count](Board& board) {
        for (int x = 0; x < std::min(RowLength, board.Width()); ++x)
            board.SetStateSilent({x, 0}, x < count ? CellState::Marked : CellState::Unchecked);
    });
}

void TutorAnimator::AppendPulse(double punch, double seconds) {
    // Taken once, since an insert can lengthen the sequence and the items are to pulse together.
    const double start = _animation.Duration();
    for (QQuickItem* item : _path) _animation.Insert(start, Tweens::PunchScale(item, punch, seconds, 0));
}

void TutorAnimator::Watch() {
    const TutorialBoard& field = _tutu->Field();
    if (_animationMode == TurnDot || _animationMode == TurnCross) {
        WatchModeSwitch(_animationMode == TurnDot);
    } else if (_animationMode == FillRow || _animationMode == TouchFirst) {
        ShowImage(_tutu->Mode());
        if (field.CountSet({{}, _tutu->Model().Size()}) > 0) setVisible(false);
    } else if (_animationMode == ArrowToAppear && size_t(_customParam) < field.Highlights().size()) {
        // A negative _customParam fails the check above as well, because the cast makes it huge.
        const QRect& area = field.Highlights()[_customParam];
        setPosition((Cell(area.topLeft())() + Cell(area.bottomRight())()) / 2);
        if (field.CountSet(area) > 0) setVisible(false);
    }
}

void TutorAnimator::WatchModeSwitch(bool wantsMark) {
    const bool switched = _tutu->Mode() == wantsMark;
    _tutu->Field().HighlightArea()->setVisible(switched);
    // After the switch to the mark the control is locked, so the player can't turn back.
    if (wantsMark) _tutu->ModeSwitch().setEnabled(!switched);
    ShowImage(!switched);
    // Only the frame that first sees the awaited tool after the other one calls CheckFinish, which
    // ends a step that asks for that tool.
    if (std::exchange(_awaitsSwitch, !switched) && switched) _tutu->CheckFinish();
}

void TutorAnimator::ShowImage(bool shown) {
    if (_image) _image->setVisible(shown);
}

void TutorAnimator::Finish() {
    if (!_watch.IsActive()) return;
    _watch.Cancel();
    _animation.Kill();
    // A punch killed halfway would leave its item at an odd size.
    for (QQuickItem* item : _path) item->setScale(1);
    if (_animationMode == PulseRow) _tutu->Grid().SetBoldRow(-1);
    if (_animationMode == TurnDot || _animationMode == TurnCross) _tutu->Field().HighlightArea()->setVisible(true);
    if (_animationMode == ShowColumns) _tutu->Field().SetColumnsShown(1);
}
