#pragma once

#include <QEasingCurve>
#include <QQuickItem>

#include "engine/frame/job.h"
#include "engine/tween/tween.h"

class GameTutorial;

// An animated hint that a tutorial step puts on the screen. It plays the animation of its mode, and watches the board
// and the controls so as to get out of the way, or end the step, once the player has done what it shows.
//
// Its own position is the spot that it points at, so its drawing is a child placed round (0, 0). It looks its targets
// up afresh in every frame, and so follows them when the window changes shape. Once hidden it is finished.
class TutorAnimator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TutorMode animationMode MEMBER _animationMode)
    // In seconds. One round of the animation is built on one and a half times the duration.
    Q_PROPERTY(double duration MEMBER _duration)
    Q_PROPERTY(double delay MEMBER _delay)
    // The easing type of the whole animation.
    Q_PROPERTY(int ee MEMBER _ease)
    // For ArrowToAppear: which of the step's highlights it points at.
    Q_PROPERTY(int customParam MEMBER _customParam)
    // The board stays locked until the animation has played once.
    Q_PROPERTY(bool lockUntilFinished MEMBER _lockUntilFinished)
    Q_PROPERTY(QQuickItem* image MEMBER _image)
    // For Questions: what pulses.
    Q_PROPERTY(QQmlListProperty<QQuickItem> path READ Path)

public:
    enum TutorMode {
        Custom,
        TurnDot,
        TurnCross,
        HowToDraw,
        Questions,
        TouchFirst,
        ExpandToAdvice,
        PulseRow,
        ArrowToAppear,
        ShowColumns,
        FillRow,
    };
    Q_ENUM(TutorMode)

    using QQuickItem::QQuickItem;

    Q_INVOKABLE void ClickToGoNextStep();

protected:
    void componentComplete() override;

private:
    // Where something is at the moment, in the parent's coordinates.
    using Spot = std::function<QPointF()>;

    QQmlListProperty<QQuickItem> Path() { return {this, &_path}; }
    Spot Cell(QPoint cell) const;
    Spot Tool(bool mark) const;

    void Animate(double d);
    void AppendMove(const Spot& from, const Spot& to, double seconds);
    void AppendPress(const Spot& at, double wait, double seconds);
    void AppendTurn(bool toMark, double d);
    void AppendSweep(double seconds, double turnSeconds);
    void AppendHowToDraw(double d);
    void AppendPulse(double punch, double seconds);
    void MarkFirstCells(int count);

    void Watch();
    void WatchModeSwitch(bool wantsMark);
    void ShowImage(bool shown);
    void Finish();

    TutorMode _animationMode = Custom;
    double _duration = 1;
    double _delay = 0;
    int _ease = QEasingCurve::Linear;
    int _customParam = 0;
    bool _lockUntilFinished = false;
    QQuickItem* _image = nullptr;
    QList<QQuickItem*> _path;

    GameTutorial* _tutu = nullptr;
    Tween _animation;
    JobHandle _watch;
    bool _awaitsSwitch = false;
};
