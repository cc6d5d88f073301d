#pragma once

#include <vector>

#include <QPointF>

#include "base/signal.h"
#include "base/singleton.h"

// One finger on the window, or the mouse with its left button down. Positions are in window pixels, y down;
// QQuickItem::mapFromScene brings them into an item.
struct Touch {
    int id = 0;
    QPointF position;
    QPointF delta; // Since the finger's previous event.
    QPointF pressPosition;
};

// The fingers that are down, wherever they are, and the back key. Only the first finger of a gesture reaches Qt's own
// items, as the mouse. To get the fingers that land on one item, use a PointerArea.
class Input : public Singleton<Input> {
public:
    // While it is off, a finger that comes down beside another is ignored altogether.
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    // In the order in which they came down. A finger is in the list during its TouchBegan, and not during its
    // TouchEnded.
    const std::vector<Touch>& Touches() const { return _touches; }
    // Where a finger was last seen.
    QPointF PointerPosition() const { return _pointerPosition; }

    Signal<const Touch&> TouchBegan;
    Signal<const Touch&> TouchMoved;
    Signal<const Touch&> TouchEnded;
    Signal<> BackPressed;
    // For something that lies over the whole game: while the owner lives, the back key goes to it alone.
    void CaptureBack(const QObject* owner, std::function<void()> handler);

    // For the window. Each says whether the finger counts.
    bool Press(int id, QPointF position);
    bool Move(int id, QPointF position);
    bool Release(int id);
    void PressBack() const;

private:
    std::vector<Touch> _touches;
    QPointF _pointerPosition;
    bool _multiTouch = true;
    QPointer<const QObject> _backOwner;
    std::function<void()> _backHandler;
};
