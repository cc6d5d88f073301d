/*
 * Checks the CSV reader against a table of texts, gathering the lines that it hands to its
 * callback and comparing them whole.
 */
#include "localization/csv_text_reader.h"

#include <gtest/gtest.h>

TEST(CsvTextReader, SplitsLinesAndCells) {
    // A comma that ends the text adds no cell, while one before a line break does. A lone \r ends
    // no line: "a,b\rc,d\r" is one line of three cells. A quote left open loses its whole line.
    const struct {
        const char* text;
        QList<QStringList> lines;
    } cases[] = {
        {"", {}},
        {"a,b", {{"a", "b"}}},
        {"a,b,", {{"a", "b"}}},
        {"a,b\n", {{"a", "b"}}},
        {"a,,b,\nc", {{"a", "", "b", ""}, {"c"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\rc,d\r", {{"a", "bc", "d"}}},
        {"k,\"last\"\r", {{"k", "last"}}},
        {"\"say \"\"hi\"\", twice\",b", {{"say \"hi\", twice", "b"}}},
        {"\"one\r\ntwo\"", {{"one\ntwo"}}},
        {"mid\"dle, quo\"te", {{"middle, quote"}}},
        {"\"\",\"\"", {{"", ""}}},
        {"a\n\"never closed", {{"a"}}},
        {"a\n\"ends in a doubled quote\"\"", {{"a"}}},
    };
    for (const auto& [text, expected] : cases) {
        QList<QStringList> lines;
        CsvTextReader::LoadFromString(QString(text), [&](int number, const QStringList& cells) {
            // Line numbers start at 0 and have no gaps.
            EXPECT_EQ(number, lines.size());
            lines.append(cells);
        });
        EXPECT_EQ(lines, expected) << text;
    }
}
