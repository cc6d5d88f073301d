#pragma once

#include <QColor>
#include <QPointF>
#include <QVariant>

#include "engine/tween/tween.h"

class AnchoredItem;
class QQuickItem;

// Starts tweens. The first argument owns the tween and is what Kill knows it by; when it is null nothing is started.
namespace Tweens {

Tween Sequence(const QObject* owner);
// On unscaled time.
Tween DelayedCall(const QObject* owner, double seconds, std::function<void()> action);

Tween Value(const QObject* owner, double from, double to, double seconds, std::function<void(double)> set);
// Moves a Qt property that holds a number, a point, a size or a colour.
Tween To(QObject* object, const char* property, const QVariant& to, double seconds);

Tween Fade(QQuickItem* item, double opacity, double seconds);
Tween Scale(QQuickItem* item, double scale, double seconds);
Tween Rotate(QQuickItem* item, double degrees, double seconds);
// To a position of the top left corner in the parent, y down.
Tween Move(QQuickItem* item, QPointF position, double seconds);
// To an anchored position, y up.
Tween MoveAnchored(AnchoredItem* item, QPointF position, double seconds);
// For anything with a `color` property.
Tween Color(QObject* object, const QColor& color, double seconds);
// Swings the scale out by `punch` and lets it ring out. `elasticity`, from 0 to 1, is how far it swings the other way.
Tween PunchScale(QQuickItem* item, double punch, double seconds, int vibrato = 10, double elasticity = 1);

// Knows a sequence by its own target, not by those of its parts.
void Kill(const void* target, bool complete = false);

} // namespace Tweens
