/*
 * Gathers the differences between two texts, joining each edit that touches the last.
 */
#include "store/text_edits.h"

void TextEdits::Add(qsizetype position, QStringView removed, QStringView inserted) {
    if (removed == inserted) return;
    // The end counts removed characters only, since positions are those of the previous text.
    if (!edits.empty() && edits.back().position + edits.back().removed.size() == position) {
        edits.back().removed += removed;
        edits.back().inserted += inserted;
    } else {
        edits.push_back({position, removed.toString(), inserted.toString()});
    }
}
