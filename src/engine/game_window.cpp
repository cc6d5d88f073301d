/*
 * Fits the stage into the window and turns Qt's events into Input's touches. The mouse is treated
 * as one more finger, so both kinds of pointer go through Press, Move, Release and Cancel. These
 * tell Input first and then, for the first finger only, send a mouse event on to the Qt Quick
 * items. Exceptions from handlers end in the guard inside event.
 */
#include "engine/game_window.h"

#include <QThreadPool>

#include "engine/input.h"
#include "log/engine_log.h"

namespace {

constexpr int MouseFinger = -1;
constexpr double WidestPortrait = 9.0 / 16;
constexpr int MaxDrawingThreads = 2;

} // namespace

GameWindow::GameWindow(QSize size) : _stage(std::make_unique<QQuickItem>()) {
    // Qt's raster engine shares out the rows of a large fill or blit among the threads of the global pool. On a
    // machine of many cores, waking them all for each layer of a frame costs more processor, and more time, than two.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), MaxDrawingThreads));
    setColor(Qt::white);
    _stage->setParentItem(contentItem());
    resize(size);
    connect(this, &QWindow::widthChanged, this, &GameWindow::FitStage);
    connect(this, &QWindow::heightChanged, this, &GameWindow::FitStage);
    FitStage();
}

GameWindow::~GameWindow() {
    // The stage is destroyed before the base class, so a late size signal must not reach FitStage.
    disconnect(this, nullptr, this, nullptr);
}

void GameWindow::SetPortraitOnly(bool portraitOnly) {
    _portraitOnly = portraitOnly;
    FitStage();
}

// Reads the children afresh each time, because deleting one item may remove others too.
void GameWindow::ClearStage() {
    while (!_stage->childItems().isEmpty()) delete _stage->childItems().last();
}

void GameWindow::FitStage() {
    // With portrait only, a window of 1920 by 1080 gets a stage 608 wide, 656 from the left edge;
    // one of 540 by 1080 is narrower than the limit of 608 and is filled.
    const int stageWidth = _portraitOnly ? std::min(width(), qCeil(height() * WidestPortrait)) : width();
    const bool hasBars = stageWidth < width();
    setColor(hasBars ? QColor(0xEA, 0xEE, 0xF3) : QColor(Qt::white));
    _stage->setClip(hasBars);
    _stage->setX(qFloor((width() - stageWidth) / 2.0));
    // When only the bars grow, the stage moves without a change of size and listeners are not
    // called.
    if (_stage->size() == QSizeF(stageWidth, height())) return;
    _stage->setSize(QSizeF(stageWidth, height()));
    ScreenSizeChanged.Emit();
}

bool GameWindow::event(QEvent* event) {
    bool handled = true;
    EngineLog::Guarded("GameWindow.Event", [&] {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                return RouteMouse(*static_cast<QMouseEvent*>(event));
            case QEvent::MouseButtonDblClick:
                return; // The second press has come as a press already.
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                // Qt would turn a touch that nobody accepts into mouse events, and the finger
                // would be reported twice.
                event->accept();
                return RouteTouches(*static_cast<QTouchEvent*>(event));
            case QEvent::KeyPress:
                // Holding Escape down repeats the key, but counts as one press.
                if (const auto* key = static_cast<QKeyEvent*>(event);
                    key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
                    Input::Instance().PressBack();
                }
                return;
            default:
                handled = QQuickWindow::event(event);
        }
    });
    return handled;
}

void GameWindow::RouteMouse(const QMouseEvent& event) {
    // A button that is let go while another window has the mouse is never reported, so whatever comes next tells.
    if (event.type() == QEvent::MouseMove) {
        if (!event.buttons().testFlag(Qt::LeftButton)) return Cancel(MouseFinger, event.timestamp());
        return Move(MouseFinger, event.position(), event.timestamp());
    }
    if (event.button() != Qt::LeftButton) return;
    if (event.type() == QEvent::MouseButtonRelease) return Release(MouseFinger, event.position(), event.timestamp());
    // Input refuses a finger that is already down, so a press left over from a lost release has to
    // end first.
    Cancel(MouseFinger, event.timestamp());
    Press(MouseFinger, event.position(), event.timestamp());
}

void GameWindow::RouteTouches(const QTouchEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        // Walks over a copy, because each Cancel takes a touch out of Input's list.
        for (const Touch& touch : std::vector(Input::Instance().Touches())) Cancel(touch.id, event.timestamp());
        return;
    }
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed) Press(point.id(), point.scenePosition(), event.timestamp());
        if (point.state() == QEventPoint::Updated) Move(point.id(), point.scenePosition(), event.timestamp());
        if (point.state() == QEventPoint::Released) Release(point.id(), point.scenePosition(), event.timestamp());
    }
}

void GameWindow::Press(int id, QPointF position, quint64 timestamp) {
    // Asked before Input adds the touch. If the first finger lifts while a second stays down, a
    // third does not take its place: items get no new press until all fingers are up.
    const bool first = Input::Instance().Touches().empty();
    if (!Input::Instance().Press(id, position) || !first) return;
    _firstFinger = id;
    DeliverToItems(QEvent::MouseButtonPress, position, timestamp);
}

void GameWindow::Move(int id, QPointF position, quint64 timestamp) {
    if (Input::Instance().Move(id, position) && _firstFinger == id)
        DeliverToItems(QEvent::MouseMove, position, timestamp);
}

void GameWindow::Release(int id, QPointF position, quint64 timestamp) {
    if (!Input::Instance().Release(id) || _firstFinger != id) return;
    // Cleared before delivery, so a handler that runs during the release finds no first finger to
    // cancel.
    _firstFinger.reset();
    DeliverToItems(QEvent::MouseButtonRelease, position, timestamp);
}

// Lifts the finger, if it is down, without clicking the button under it.
void GameWindow::Cancel(int id, quint64 timestamp) {
    // A button that has lost the grab does not take the release that follows for a click.
    if (_firstFinger == id && mouseGrabberItem()) mouseGrabberItem()->ungrabMouse();
    Release(id, Input::Instance().PointerPosition(), timestamp);
}

void GameWindow::DeliverToItems(QEvent::Type type, QPointF position, quint64 timestamp) {
    // Follows Qt's convention: a move names no button as its cause, and a release no longer lists
    // the button as held.
    QMouseEvent event(type, position, position, mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(timestamp);
    // Goes straight to the base class, since this class's own event would route it back into
    // Input.
    QQuickWindow::event(&event);
}
