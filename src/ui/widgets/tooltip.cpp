/*
 * Drives the note's opacity with tweens and its taps with the enabled flag.
 */
#include "ui/widgets/tooltip.h"

#include "engine/tween/tweens.h"

Tooltip::Tooltip(QQuickItem* parent) : Tappable(parent) {
    setOpacity(0);
    setEnabled(false);
    connect(this, &QQuickItem::visibleChanged, this, [this] { Tweens::Kill(this, true); });
}

void Tooltip::Raise(double opacity) {
    // Stops a running fade first, so that an earlier Hide cannot disable the note after it is
    // raised again.
    Tweens::Kill(this, true);
    setVisible(true);
    setOpacity(opacity);
    setEnabled(true);
}

void Tooltip::ShowTooltip() {
    Raise(0);
    Tweens::Sequence(this)
        .Append(Tweens::Fade(this, 1, 0.2).SetDelay(_appearDelay))
        .Append(Tweens::Fade(this, 0, 0.4).SetDelay(ActiveTime))
        .OnComplete([this] { setEnabled(false); });
}

void Tooltip::ShowTooltipImmediately() {
    Raise(1);
}

void Tooltip::Hide() {
    Tweens::Kill(this);
    // Taps are still taken during the fade and end with it.
    Tweens::Fade(this, 0, 0.3).OnComplete([this] { setEnabled(false); });
}
