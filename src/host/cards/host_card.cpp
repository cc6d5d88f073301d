/*
 * Closing runs once, by whichever comes first: the button, the back key or a direct call.
 */
#include "host/cards/host_card.h"

#include "engine/input.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"

void HostCard::Close() {
    if (std::exchange(_closed, true)) return;
    // Stops a fade-in still running on the card.
    Tweens::Kill(this);
    Templates::Destroy(this);
    Closed.Emit();
}

void HostCard::componentComplete() {
    Canvas::componentComplete();
    _closeButton->Clicked.Connect(this, [this] { Close(); });
    Input::Instance().CaptureBack(this, [this] { Close(); });
}
