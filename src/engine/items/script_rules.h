#pragma once

#include "engine/items/text_markup.h"

// What some scripts ask of the typesetter beyond the rules that Qt applies to all of them.
namespace ScriptRules {

// Adds the invisible marks that keep a Korean word or a Japanese phrase on one line, and that keep the sign of a number
// on its left in a text that runs from the right.
TextMarkup WithMarks(const TextMarkup& markup);

// The text's words may be broken anywhere when one of them is longer than a line.
bool BreaksWithinWords(const QString& text);

// The room to add between lines, in ems: for marks that stack above and below the letters, or for dense characters.
double ExtraLeading(const QString& text);

} // namespace ScriptRules
