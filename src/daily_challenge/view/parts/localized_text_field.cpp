/*
 * Finds a label's text by its key and draws it, mirrored for Arabic. LocalizeAll must reach a
 * label before SetKey is called on it, because it supplies the texts that SetKey reads.
 */
#include "daily_challenge/view/parts/localized_text_field.h"

#include "base/format.h"
#include "localization/localization_manager.h"

namespace Corvane::DailyChallenge {

void LocalizedTextField::LocalizeAll(QQuickItem& root, const LocalizationController& texts) {
    if (auto* field = qobject_cast<LocalizedTextField*>(&root)) {
        field->_localizationController = &texts;
        field->_mirrored = texts.IsArabic();
        LocalizationManager::UpdateFontIfNeeded(field);
        // A key from the template was stored without a lookup, so its text is fetched here.
        if (!field->_key.isEmpty()) field->SetKey(field->_key);
    }
    for (QQuickItem* child : root.childItems()) LocalizeAll(*child, texts);
}

void LocalizedTextField::SetKey(const QString& key, const QString& argument) {
    _key = key;
    const QString text = _localizationController->GetValueByKey(key);
    SetText(argument.isEmpty() ? text : Format(text, argument));
}

void LocalizedTextField::Paint(QPainter& painter) {
    // True adds the mirror to the painter's transform instead of replacing it.
    painter.setTransform(Mirror(), true);
    RichText::Paint(painter);
}

QRectF LocalizedTextField::PaintedRect() const {
    return Mirror().mapRect(RichText::PaintedRect());
}

QTransform LocalizedTextField::Mirror() const {
    // Maps x to width - x: in a label 200 wide, 30 lands on 170.
    return _mirrored ? QTransform(-1, 0, 0, 1, width(), 0) : QTransform();
}

} // namespace Corvane::DailyChallenge
