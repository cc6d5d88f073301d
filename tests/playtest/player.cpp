/*
 * Plays the game frame by frame with made-up time and touches. Input methods hand their event to
 * Step, which delivers it, moves the clocks on by FrameSeconds, runs the frame loop and lays out
 * the items. Drawing happens only through Draw, since the event filter holds back the window's own
 * requests. Held fingers and their last positions are kept in _fingers between calls.
 */
#include "playtest/player.h"

#include <QScopedValueRollback>
#include <QThread>

#include "engine/app_state.h"
#include "engine/frame/clock.h"
#include "engine/frame/frame_loop.h"
#include "engine/game_window.h"

namespace {

// Over all games of this process: Qt stops measuring the speed of a finger whose timestamps have run backwards.
double secondsPlayed = 0;

const QPointingDevice* TouchScreen() {
    // Made at the first touch and owned by qApp, so the application must exist by then.
    static const auto* device =
        new QPointingDevice("touch", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                            QInputDevice::Capability::Position, 10, 0, {}, {}, qApp);
    return device;
}

void PolishTree(QQuickItem* item) {
    // Skips the whole subtree of a hidden item.
    if (!item->isVisible()) return;
    // A layout sizes its children, and a column is sized by them.
    item->ensurePolished();
    for (QQuickItem* child : item->childItems()) PolishTree(child);
    item->ensurePolished();
}

} // namespace

Player::Player() {
    GameWindow& window = GameWindow::Instance();
    window.show();
    QCoreApplication::processEvents();
    // Installed only after the window's first events are through; from here on its update requests
    // are held back.
    window.installEventFilter(this);
    Draw();
}

// The window asks to be drawn on a timer of its own, which would make runs differ.
bool Player::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return false;
    // Notes a request that is held back; the request sent by Draw passes and clears the note.
    _windowAsked = !_drawing;
    return !_drawing;
}

void Player::Step(const std::function<void()>& input) {
    StepBegins.Emit();
    input();
    QCoreApplication::processEvents();
    // The clock moves after the input, so a touch is stamped with the time at which its frame
    // begins.
    secondsPlayed += FrameSeconds;
    FrameLoop::Instance().SetWallClock(Time::UtcNow().AddSeconds(FrameSeconds));
    FrameLoop::Instance().Step(FrameSeconds);
    Settle();
    // Lets a request caused by this frame reach the filter, so that _windowAsked is up to date
    // below.
    if (_drawsEveryFrame) QCoreApplication::processEvents();
    const bool draws = _drawsEveryFrame && _windowAsked;
    if (draws) Draw();
    StepEnded.Emit(draws);
}

void Player::Settle() {
    PolishTree(GameWindow::Instance().Stage());
}

void Player::Draw() {
    const QScopedValueRollback drawing(_drawing, true);
    // Sent rather than posted: it is handled while _drawing is still true, and the rollback then
    // resets the flag.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&GameWindow::Instance(), &request);
}

void Player::Wait(double seconds) {
    // Rounds to whole frames, so a wait shorter than half a frame runs none.
    for (qint64 frames = qRound64(seconds / FrameSeconds); frames > 0; --frames) Step();
}

void Player::Frame() {
    Step();
    Draw();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (const double end = Time::Real() + seconds; !condition(); Step()) {
        if (Time::Real() > end) return false;
    }
    return true;
}

bool Player::WaitForIo(const std::function<bool()>& condition, double seconds) {
    return WaitUntil(
        [&] {
            // Gives file work on other threads some real time between checks.
            QThread::msleep(1);
            return condition();
        },
        seconds);
}

void Player::Down(int finger, QPointF position) {
    // A refused finger leaves its old position in place and runs no frame.
    if (!_fingers.emplace(finger, position).second) throw std::invalid_argument("that finger is down already");
    Step([&] {
        // The new finger is already counted, so 1 means that it is the first; later ones join the
        // running touch as updates.
        SendFinger(finger, _fingers.size() == 1 ? QEvent::TouchBegin : QEvent::TouchUpdate, QEventPoint::Pressed);
    });
}

void Player::Move(int finger, QPointF position) {
    if (!_fingers.contains(finger)) throw std::invalid_argument("that finger is not down");
    _fingers[finger] = position;
    Step([&] { SendFinger(finger, QEvent::TouchUpdate, QEventPoint::Updated); });
}

void Player::Up(int finger) {
    if (!_fingers.contains(finger)) throw std::invalid_argument("that finger is not down");
    Step([&] {
        // Counted before the erase, so 1 means the last finger. SendFinger still needs the stored
        // position, where the release takes place.
        SendFinger(finger, _fingers.size() == 1 ? QEvent::TouchEnd : QEvent::TouchUpdate, QEventPoint::Released);
        _fingers.erase(finger);
    });
}

void Player::Tap(QPointF position) {
    int finger = 0;
    while (_fingers.contains(finger)) ++finger;
    // Uses the lowest free number, so a tap works while other fingers are held. It takes two
    // frames.
    Down(finger, position);
    Up(finger);
}

void Player::Drag(QPointF from, QPointF to, int frames) {
    Down(0, from);
    // Reaches the end exactly: from 0 to 100 in 4 frames moves to 25, 50, 75 and 100. With the
    // press and release that makes 6 frames.
    for (int frame = 1; frame <= frames; ++frame) Move(0, from + (to - from) * frame / frames);
    Up(0);
}

void Player::SendFinger(int finger, QEvent::Type type, QEventPoint::State state) {
    const QPointF position = _fingers.at(finger);
    QTouchEvent event(type, TouchScreen(), Qt::NoModifier, {QEventPoint(finger, state, position, position)});
    event.setTimestamp(qRound64(secondsPlayed * 1000));
    QCoreApplication::sendEvent(&GameWindow::Instance(), &event);
}

void Player::Back() {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&GameWindow::Instance(), &event);
    }
    Step();
}

void Player::Focus(bool focused) {
    AppState& state = AppState::Instance();
    // Coming back undoes the pause before giving focus; leaving goes in the opposite order, focus
    // first.
    if (focused) state.SetPaused(false);
    state.SetFocused(focused);
    if (!focused) state.SetPaused(true);
    Step();
}

void Player::SetDate(DateTime now) {
    // Runs no frame; later steps count on from this date.
    FrameLoop::Instance().SetWallClock(now);
}

QImage Player::Screenshot() {
    // Items that were rescaled since the last drawing are sharp again by the third.
    Draw();
    // grabWindow renders once more itself, which makes the third drawing.
    Draw();
    return GameWindow::Instance().grabWindow();
}
