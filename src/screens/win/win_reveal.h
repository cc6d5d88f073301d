#pragma once

#include <functional>

#include <QPointer>
#include <QQmlListProperty>

#include "engine/items/anchored_item.h"
#include "engine/items/confetti.h"
#include "engine/tween/tween.h"
#include "localization/localized_rich_text.h"
#include "ui/pictures/raw_image.h"

// The staging of the win screen. In the first half the picture comes up over the board it was solved on, a flash
// changes the scene behind it, and it gets its frame and title. In the second it makes room for the buttons.
class WinReveal : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(RawImage* resultImage MEMBER resultImage)
    Q_PROPERTY(AnchoredItem* resultImageContainer MEMBER resultImageContainer)
    // The parts of the picture's frame, which close in on it by their `anchors.margins`.
    Q_PROPERTY(QQmlListProperty<QQuickItem> frameParts READ FrameParts)
    Q_PROPERTY(QQuickItem* namePanel MEMBER _namePanel)
    Q_PROPERTY(QQuickItem* imagePlacementTarget MEMBER _imagePlacementTarget)
    Q_PROPERTY(QQuickItem* effectsBackground MEMBER effectsBackground)
    Q_PROPERTY(QQuickItem* backgroundRays MEMBER backgroundRays)
    Q_PROPERTY(QQuickItem* whiteBack MEMBER _whiteBack)
    Q_PROPERTY(Confetti* confetti MEMBER _confetti)
    Q_PROPERTY(QQuickItem* title MEMBER _title)
    // From 0, where the title is large and high above, to 1, where it has landed.
    Q_PROPERTY(double titleArrival MEMBER _titleArrival NOTIFY progressed)
    // From 0, where the buttons are below the screen, to 1.
    Q_PROPERTY(double buttonsArrival MEMBER _buttonsArrival NOTIFY progressed)

public:
    RawImage* resultImage = nullptr;
    AnchoredItem* resultImageContainer = nullptr;
    QQuickItem* effectsBackground = nullptr;
    QQuickItem* backgroundRays = nullptr;

    // Says whether the gift bar and the rewarded button both need room under the picture.
    std::function<bool()> IsCrowded;

    // Returns the seconds that the first half takes.
    double ScheduleFrameAndTitle(double delay, std::function<void()> onTitleShown);
    void StartFromBoard(QQuickItem* board, double delay);
    void ShowControls(std::function<void()> onPictureInPlace);
    // Puts the buttons and the picture where ShowControls takes them, at once.
    void FinishControls();
    // Keeps the picture in its place while the layout round it settles.
    void FollowLayout(double seconds = 0.1);

signals:
    void progressed();
    // Cues for the template's decorations.
    void flashed();
    void framed();

private:
    QQmlListProperty<QQuickItem> FrameParts() { return {this, &_frameParts}; }
    void PlacePicture();
    // Both measure from the middle of the screen, y up.
    QRectF BoundsOf(const QQuickItem* item) const;
    QRectF FrameFinalRect() const;

    QList<QQuickItem*> _frameParts;
    QQuickItem* _namePanel = nullptr;
    QQuickItem* _imagePlacementTarget = nullptr;
    QQuickItem* _whiteBack = nullptr;
    Confetti* _confetti = nullptr;
    QQuickItem* _title = nullptr;
    double _titleArrival = 0;
    double _buttonsArrival = 0;
    Tween _buttonsComing;
    Tween _pictureGoing;

    QPointer<QQuickItem> _appearedFrom;
    // How far the picture has come from the board to the middle, and from there to its place.
    double _centred = 0;
    double _placed = 0;
};
