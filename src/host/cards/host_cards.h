#pragma once

#include <functional>

#include "engine/items/rich_text.h"
#include "host/cards/host_card.h"

// Builds the host's templates in front of every screen of the game, in the player's language.
class HostCards {
public:
    // Gives a label the words of that key, in the font of their language.
    using Translator = std::function<void(RichText& label, const QString& key)>;

    void SetTranslator(Translator translate) { _translate = std::move(translate); }

    // `name` is a template of this folder. The card destroys itself when it is closed.
    HostCard* Open(const QString& name, const QVariantMap& properties) const;
    // `place` is in pixels of the stage.
    QQuickItem* OpenBanner(const QRectF& place) const;

private:
    void Translate(const QQuickItem& root) const;

    Translator _translate = [](RichText& label, const QString& key) { label.SetText(key); };
};
