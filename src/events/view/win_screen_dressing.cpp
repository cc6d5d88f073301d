/*
 * Lays the event's gradient under a win screen's background and tints the rays, child by child.
 */
#include "events/view/win_screen_dressing.h"

#include "engine/templates.h"
#include "events/view/image_gradient.h"

namespace {

void Tint(QQuickItem* item, const QColor& color) {
    // Without this check setProperty would add a dynamic property to items that have no colour.
    if (item->property("color").isValid()) item->setProperty("color", color);
    for (QQuickItem* child : item->childItems()) Tint(child, color);
}

} // namespace

void CustomizeScreen(const EventWinScreenCustomizer& customizer, QQuickItem* background, QQuickItem* rays) {
    auto* ground = Templates::Create<ImageGradient>("events/view/EventGround.qml", background);
    ground->Apply(customizer.BackGradient, customizer.Scenery);
    // In an empty background the ground is itself the first child, and cannot be stacked before
    // itself.
    if (QQuickItem* first = background->childItems().first(); first != ground) ground->stackBefore(first);
    if (rays && customizer.RaysColor != Qt::white) Tint(rays, customizer.RaysColor);
}
