/*
 * Keeps the look of one level tile: Setup(), SetProgress() and SetSelected() all end in
 * RefreshState(), which notifies the template and sets the icon's scale and pulse anew.
 */
#include "events/view/cards/event_grid_cell.h"

#include "engine/tween/tweens.h"

namespace {

// The icon makes room for the ring.
constexpr double IconScaleWithProgress = 0.782;
constexpr double SelectedIconScaleWithProgress = 0.82;

} // namespace

void EventGridCell::Setup(const QColor& icon, const QColor& back, float progress) {
    _colorIco = icon;
    _colorBg = back;
    _selected = false;
    SetProgress(progress);
}

void EventGridCell::SetProgress(float progress) {
    _progress = progress;
    RefreshState();
}

void EventGridCell::SetSelected(bool selected) {
    _selected = selected;
    RefreshState();
}

void EventGridCell::RefreshState() {
    emit lookChanged();
    if (!_icon) return;
    // The pulse never ends by itself and would go on changing the scale set below.
    Tweens::Kill(_icon);
    _icon->setScale(!IsStarted() ? 1 : _selected ? SelectedIconScaleWithProgress : IconScaleWithProgress);
    if (!_selected) return;
    // A started, selected icon swings between 0.82 and 0.656.
    Tweens::Scale(_icon, 0.8 * _icon->scale(), 0.6).SetEase(Ease::InOutCubic).SetLoops(Tween::Forever, LoopType::Yoyo);
}
