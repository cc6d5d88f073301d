#pragma once

#include <vector>

#include <QString>

// At `position` of a text, the characters that read `removed` give way to `inserted`.
struct TextEdit {
    qsizetype position = 0;
    QString removed;
    QString inserted;
};

// What turns the previous text of a long value into the next one, for a text that changes in few places between two
// writings: edits at rising positions of the previous text, none overlapping.
struct TextEdits {
    qsizetype sizeBefore = 0; // Of the previous text, so that the edits are not made to another one.
    std::vector<TextEdit> edits;

    // After all edits added so far. One that starts where the last ends joins it.
    void Add(qsizetype position, QStringView removed, QStringView inserted);
};
