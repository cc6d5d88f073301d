/*
 * Goes through the text once, gathering characters into a cell and cells into a line, and hands
 * each finished line to the handler with a number counted from 0. An empty text delivers nothing.
 */
#include "localization/csv_text_reader.h"

#include <utility>

void CsvTextReader::LoadFromString(QStringView text, const LineHandler& onLine) {
    while (text.endsWith(u'\r')) text.chop(1);

    QStringList cells;
    QString cell;
    int lineNumber = 0;
    bool isQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        const bool isLast = i + 1 == text.size();
        const bool isSeparator = !isQuoted && (character == u',' || character == u'\n');

        if (character == u'"') {
            // Within quotes, a doubled quote adds one and steps over its twin: "a""b" gives a"b.
            if (isQuoted && !isLast && text[i + 1] == u'"')
                cell += text[++i];
            else
                isQuoted = !isQuoted;
        } else if (!isSeparator && character != u'\r') {
            cell += character;
        }

        // The last character ends a line too, so the final line needs no line feed, and having one
        // adds no empty line.
        const bool endsLine = !isQuoted && (isLast || character == u'\n');
        if (isSeparator || endsLine) cells.append(std::exchange(cell, {}));
        if (endsLine) {
            onLine(lineNumber++, cells);
            cells.clear();
        }
    }
}
