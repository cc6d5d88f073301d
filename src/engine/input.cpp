/*
 * Keeps the list of fingers that are down and announces its changes. The results of Press, Move
 * and Release tell the caller whether anything changed, so that it can ignore refused or unknown
 * fingers.
 */
#include "engine/input.h"

#include <algorithm>

bool Input::Press(int id, QPointF position) {
    if (!_multiTouch && !_touches.empty()) return false;
    if (std::ranges::count(_touches, id, &Touch::id) > 0) return false;
    _pointerPosition = position;
    const Touch touch{id, position, {}, position};
    _touches.push_back(touch);
    TouchBegan.Emit(touch);
    return true;
}

bool Input::Move(int id, QPointF position) {
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    if (found == _touches.end() || found->position == position) return false;
    found->delta = position - found->position;
    found->position = _pointerPosition = position;
    // Sends a copy, as a listener may change the list.
    TouchMoved.Emit(Touch(*found));
    return true;
}

bool Input::Release(int id) {
    const auto found = std::ranges::find(_touches, id, &Touch::id);
    if (found == _touches.end()) return false;
    const Touch touch = *found;
    // Removed first, so listeners find the finger already gone.
    _touches.erase(found);
    TouchEnded.Emit(touch);
    return true;
}

void Input::CaptureBack(const QObject* owner, std::function<void()> handler) {
    _backOwner = owner;
    _backHandler = std::move(handler);
}

void Input::PressBack() const {
    if (!_backOwner) return BackPressed.Emit();
    // Called through a copy, because the handler may replace itself through CaptureBack while it
    // runs.
    const auto handler = _backHandler;
    handler();
}
