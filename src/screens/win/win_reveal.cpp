/*
 * Moves the solved picture by two shares, one for the way to the middle and one for the way into
 * the frame, while fades and a flash are timed around it. PlacePicture computes the position
 * afresh from both shares and the present layout, so the tweens and FollowLayout can all call it
 * without upsetting each other. ScheduleFrameAndTitle and StartFromBoard must be given the same
 * delay to stay in step.
 */
#include "screens/win/win_reveal.h"

#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"
#include "ui/menu_controller.h"

using Tweens::Fade;

namespace {

constexpr double PictureFadeTime = 1.2;
constexpr double MoveTime = 0.45;
// The finished picture is left alone for the player to look at.
constexpr double AdmiringTime = 3;

} // namespace

double WinReveal::ScheduleFrameAndTitle(double delay, std::function<void()> onTitleShown) {
    // With no delay the frame starts at 1.2 seconds, the title at 1.7, landing at 2.15, and the
    // returned length is 1.8 + 3 = 4.8.
    const double start = delay + PictureFadeTime;
    for (QQuickItem* part : _frameParts) {
        Fade(part, 0, 0.44).From().SetDelay(start).SetEase(Ease::OutSine);
        QObject* anchors = part->property("anchors").value<QObject*>();
        const double margins = anchors->property("margins").toDouble();
        // From() makes the given value the starting point: a part with margins of 20 goes from -10
        // to 20.
        Tweens::To(anchors, "margins", margins - 30, MoveTime).From().SetDelay(start).SetEase(Ease::OutBack);
    }
    Fade(_namePanel, 0, MoveTime).From().SetDelay(start).SetEase(Ease::OutSine);
    Timers::After(this, start, [this] { emit framed(); });

    Tweens::To(this, "titleArrival", 1.0, MoveTime).SetDelay(start + 0.5).SetEase(Ease::OutBack);
    Fade(_title, 0, MoveTime).From().SetDelay(start + 0.5).OnComplete(std::move(onTitleShown));
    return delay + 1.8 + AdmiringTime;
}

void WinReveal::StartFromBoard(QQuickItem* board, double delay) {
    _appearedFrom = board;
    Fade(resultImage, 0, PictureFadeTime).From().SetDelay(delay).SetEase(Ease::InExpo);
    effectsBackground->setVisible(false);
    Tweens::Sequence(this)
        .Append(Fade(_whiteBack, 1, 0.6).SetEase(Ease::InOutQuad))
        .AppendInterval(0.1)
        .AppendCallback([this] {
            // With no delay the white is full at 1.1 seconds and this runs at 1.2, so the scene
            // changes unseen, just as the picture's fade ends.
            effectsBackground->setVisible(true);
            _confetti->play();
            emit flashed();
        })
        .Append(Fade(_whiteBack, 0, MoveTime).SetEase(Ease::OutSine))
        .SetDelay(delay + 0.5);

    // A zoomed board is still zooming out, so the picture follows it until it sets off.
    PlacePicture();
    FollowLayout(delay + PictureFadeTime);
    const auto centre = [this](double share) {
        _centred = share;
        PlacePicture();
    };
    Tweens::Value(this, 0, 1, MoveTime, centre).SetDelay(delay + PictureFadeTime).SetEase(Ease::OutBack);
}

void WinReveal::ShowControls(std::function<void()> onPictureInPlace) {
    _buttonsComing = Tweens::To(this, "buttonsArrival", 1.0, MoveTime).SetEase(Ease::OutBack);
    const auto place = [this](double share) {
        _placed = share;
        PlacePicture();
    };
    // The tween is kept so that FinishControls can end it early.
    _pictureGoing =
        Tweens::Value(this, 0, 1, MoveTime, place).SetEase(Ease::OutBack).OnComplete(std::move(onPictureInPlace));
}

void WinReveal::FinishControls() {
    _buttonsComing.Kill(true);
    _pictureGoing.Kill(true);
}

void WinReveal::FollowLayout(double seconds) {
    // The value is ignored; the tween serves only as a clock that places the picture again while
    // it runs.
    Tweens::Value(this, 0, 1, seconds, [this](double) { PlacePicture(); });
}

void WinReveal::PlacePicture() {
    const QRectF to = FrameFinalRect();
    // If the board has been destroyed the pointer is null, and the frame's own rectangle stands in
    // for it.
    const QRectF from = _appearedFrom ? BoundsOf(_appearedFrom) : to;
    // Only x moves to the middle, y keeps the board's height: a board centred at (40, 100) with a
    // share of 0.5 gives (20, 100).
    const QPointF start(from.center().x() * (1 - _centred), from.center().y());
    resultImageContainer->SetAnchoredPosition(start + (to.center() - start) * _placed);
    resultImageContainer->SetSizeDelta(from.size() + (to.size() - from.size()) * _placed);
}

QRectF WinReveal::BoundsOf(const QQuickItem* item) const {
    const QQuickItem* stage = resultImageContainer->parentItem();
    QRectF bounds = stage->mapRectFromItem(item, item->boundingRect());
    // Turns coordinates from the top left, y down, into the centred ones. On a 400 by 800 stage a
    // centre of (100, 200) becomes (-100, 200).
    bounds.moveCenter({bounds.center().x() - stage->width() / 2, stage->height() / 2 - bounds.center().y()});
    return bounds;
}

QRectF WinReveal::FrameFinalRect() const {
    QRectF rect = BoundsOf(_imagePlacementTarget);
    // IsCrowded must be set before the first placement, as calling an empty std::function throws.
    if (!IsCrowded()) return rect;
    QPointF centre = rect.center() + QPointF(0, 80);
    // A 600 by 1000 stage has a ratio of 0.6, so the picture rises by 130 in all and shrinks to
    // make room, except on an iPad held upright, where it keeps its size.
    if (const QQuickItem* stage = resultImageContainer->parentItem(); stage->width() / stage->height() > 0.56) {
        centre.ry() += 50;
        rect.setSize(rect.size() * (!MenuController::IsIPad() ? 0.8 : MenuController::IsLandscape() ? 0.7 : 1));
    }
    // setSize keeps the top left corner and so shifts the middle, which is why the centre is
    // applied last.
    rect.moveCenter(centre);
    return rect;
}
