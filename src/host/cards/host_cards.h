#pragma once

#include <functional>

#include "host/cards/host_card.h"

// Builds the host's templates in front of every screen of the game, in the player's language.
class HostCards {
public:
    using Translator = std::function<QString(const QString& key)>;

    void SetTranslator(Translator translate) { _translate = std::move(translate); }

    // `name` is a template of this folder. The card destroys itself when it is closed.
    HostCard* Open(const QString& name, const QVariantMap& properties) const;
    // `place` is in pixels of the stage.
    QQuickItem* OpenBanner(const QRectF& place) const;

private:
    void Translate(const QQuickItem& root) const;

    Translator _translate = [](const QString& key) { return key; };
};
