/*
 * Creates cards and banners from QML templates on the game window's stage, then gives their labels
 * their words before returning them.
 */
#include "host/cards/host_cards.h"

#include "engine/game_window.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int BannerOrder = 1'000'000;
// One above the banner, so a card covers it.
constexpr int CardOrder = BannerOrder + 1;
constexpr double FadeSeconds = 0.15;

} // namespace

HostCard* HostCards::Open(const QString& name, const QVariantMap& properties) const {
    auto* card = Templates::Create<HostCard>("host/cards/" + name + ".qml", GameWindow::Instance().Stage(), properties);
    card->SetSortingOrder(CardOrder);
    Translate(*card);
    Tweens::Fade(card, 0.1, FadeSeconds).From();
    return card;
}

QQuickItem* HostCards::OpenBanner(const QRectF& place) const {
    QQuickItem* banner = Templates::Create("host/cards/AdBanner.qml", GameWindow::Instance().Stage());
    banner->setPosition(place.topLeft());
    banner->setSize(place.size());
    banner->setZ(BannerOrder);
    Translate(*banner);
    return banner;
}

void HostCards::Translate(const QQuickItem& root) const {
    // This runs once, at opening, so a label created later is not translated.
    for (RichText* label : root.findChildren<RichText*>()) {
        // A label without a `key` property keeps the text of its template.
        if (const QVariant key = label->property("key"); key.isValid()) _translate(*label, key.toString());
    }
}
