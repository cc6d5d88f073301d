#pragma once

#include <functional>
#include <map>

#include <QEvent>
#include <QEventPoint>
#include <QImage>
#include <QObject>
#include <QPointF>

#include "base/date_time.h"
#include "base/signal.h"

// Does to the running engine what a player and the passing of time can: steps its frames and sends events through its
// window. It draws only when asked to.
class Player : public QObject {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Player();

    // Steps frames without drawing. Real input and output is served between them.
    void Wait(double seconds);
    // Steps one frame and draws what changed.
    void Frame();
    // Steps frames until the condition holds; false when it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);
    // The same while something real is awaited, such as a download: each frame takes a real millisecond at least.
    bool WaitForIo(const std::function<bool()>& condition, double seconds = 60);

    // In window pixels. Each steps one frame. Throws std::invalid_argument for a finger in the wrong state.
    void Down(int finger, QPointF position);
    void Move(int finger, QPointF position);
    void Up(int finger);
    void Tap(QPointF position);
    void Drag(QPointF from, QPointF to, int frames = 12);
    void Back();

    void Focus(bool focused);
    void SetDate(DateTime now);

    // Brings layouts up to date without drawing.
    void Settle();
    // Draws what changed, without a step.
    void Draw();
    QImage Screenshot();

    // From now on every step also draws, if the window asks for it, as in the real program.
    void DrawEveryFrame() { _drawsEveryFrame = true; }
    // Around each step, from its input to its pixels. The second tells whether anything was drawn.
    Signal<> StepBegins;
    Signal<bool> StepEnded;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(const std::function<void()>& input = [] {});
    void SendFinger(int finger, QEvent::Type type, QEventPoint::State state);

    std::map<int, QPointF> _fingers;
    bool _drawing = false;
    bool _drawsEveryFrame = false;
    bool _windowAsked = false;
};
