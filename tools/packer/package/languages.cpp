/*
 * Turns the table into CSV: a header with the languages' column names, then a row for each key
 * with its texts in the order of Languages.
 */
#include "package/languages.h"

namespace packer {
namespace {

std::string Cell(const std::string& text) {
    if (text.find_first_of("\",\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote inside a quoted cell is doubled.
    for (char c : text) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

} // namespace

std::string ToCsv(const TranslationTable& table) {
    std::string csv = "key";
    for (const Language& language : Languages) csv += ',' + Cell(language.column);
    csv += '\n';
    for (const auto& [key, texts] : table) {
        csv += Cell(key);
        for (const std::string& text : texts) csv += ',' + Cell(text);
        csv += '\n';
    }
    return csv;
}

} // namespace packer
