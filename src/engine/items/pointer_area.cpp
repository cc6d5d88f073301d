/*
 * Follows fingers by their id from press to lift. The first one arrives as a mouse press; further
 * ones come from Input's touch signals and count only while a finger is already held.
 */
#include "engine/items/pointer_area.h"

#include "engine/items/canvas.h"

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    Input& input = Input::Instance();
    input.TouchBegan.Connect(this, [this](const Touch& touch) {
        const Canvas* canvas = Canvas::Of(this);
        if (_fingers.empty() || (canvas && !canvas->IsInputEnabled())) return;
        if (contains(mapFromScene(touch.position))) Take(touch);
    });
    input.TouchMoved.Connect(this, [this](const Touch& touch) {
        if (_fingers.contains(touch.id)) Dragged.Emit(touch);
    });
    input.TouchEnded.Connect(this, [this](const Touch& touch) {
        if (_fingers.erase(touch.id) > 0) Released.Emit(touch);
    });
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The first of Input's current touches stands for the press; with none, nothing is emitted.
    if (!Input::Instance().Touches().empty()) Take(Touch(Input::Instance().Touches().front()));
}

void PointerArea::Take(const Touch& touch) {
    _fingers.insert(touch.id);
    Pressed.Emit(touch);
}
