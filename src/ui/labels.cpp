/*
 * Fills labels by key or by literal text; a literal first clears the key, then sets the text.
 */
#include "ui/labels.h"

#include "localization/localized_rich_text.h"

void Labels::ShowKey(LocalizedRichText* label, const QString& key) {
    if (!label) return;
    label->setVisible(!key.isEmpty());
    label->SetLocalizationKey(key);
}

void Labels::SetLiteral(LocalizedRichText* label, const QString& text) {
    if (!label) return;
    label->SetLocalizationKey({});
    label->SetText(text);
}
