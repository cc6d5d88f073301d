#pragma once

#include <QString>

class LocalizedRichText;

// The ways in which screens fill a label. Each does nothing for a null label.
namespace Labels {

// Shows the key's translation, or hides the label when the key is empty.
void ShowKey(LocalizedRichText* label, const QString& key);
// Shows the text as it is, whatever key the label had.
void SetLiteral(LocalizedRichText* label, const QString& text);

} // namespace Labels
