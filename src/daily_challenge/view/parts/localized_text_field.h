#pragma once

#include "daily_challenge/model/localization_controller.h"
#include "engine/items/rich_text.h"

namespace Corvane::DailyChallenge {

// A label that shows one of the calendar's own texts, in the font of the language.
class LocalizedTextField : public RichText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER _key)

public:
    using RichText::RichText;

    // Gives its texts to every such label in and under `root`.
    static void LocalizeAll(QQuickItem& root, const LocalizationController& texts);
    // With an argument the text is a format, and the argument its "{0}".
    void SetKey(const QString& key, const QString& argument = {});

protected:
    void Paint(QPainter& painter) override;
    QRectF PaintedRect() const override;

private:
    QTransform Mirror() const;

    QString _key;
    const LocalizationController* _localizationController = nullptr;
    bool _mirrored = false;
};

} // namespace Corvane::DailyChallenge
