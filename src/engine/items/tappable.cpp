/*
 * Turns left-button input into a pressed state and a click. A press sets the state, moves update
 * it as the finger leaves and returns, and the release reads it before clearing it, so a click
 * needs the finger to end inside.
 */
#include "engine/items/tappable.h"

#include "engine/items/canvas.h"
#include "log/engine_log.h"

Tappable::Tappable(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Tappable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable) return;
    SetPressed(false);
    emit interactableChanged();
}

void Tappable::mousePressEvent(QMouseEvent* event) {
    // Accepted even when not interactable, so the press does not fall through to an item beneath.
    event->accept();
    if (!_interactable) return;
    if (const Canvas* canvas = Canvas::Of(this)) canvas->ButtonPressed.Emit();
    SetPressed(true);
}

void Tappable::mouseMoveEvent(QMouseEvent* event) {
    SetPressed(_interactable && contains(event->position()));
    if (_interactable) emit slid(event->position());
}

void Tappable::mouseReleaseEvent(QMouseEvent*) {
    // A screen that lost its input while the finger was down must not act any more.
    const Canvas* canvas = Canvas::Of(this);
    const bool isClick = _pressed && (!canvas || canvas->IsInputEnabled());
    // Cleared before the handlers run, so they find the item at rest; isClick keeps the answer.
    SetPressed(false);
    if (!isClick) return;
    EngineLog::Guarded("Tappable.Click", [this] {
        emit clicked();
        Clicked.Emit();
    });
}

void Tappable::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) emit pressedChanged();
}
