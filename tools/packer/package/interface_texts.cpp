/*
 * Reads the text files of each language and merges them into one table with a column per language.
 * English is read first, because each column is checked against it before it is stored. The first
 * mismatch throws, so a caller gets either a complete table or none.
 */
#include "package/interface_texts.h"

#include <set>

#include <QRegularExpression>
#include <fmt/format.h>

#include "source/source_file.h"

namespace packer {
namespace {

Definitions ReadLanguage(const std::filesystem::path& folder) {
    Definitions texts;
    for (const auto& file : TextFilesIn(folder)) ReadDefinitions(file, texts);
    return texts;
}

// In sorted order, since a translation may put them in any.
std::multiset<std::string> Markup(const std::string& text) {
    // Finds {0}, {}, <b> and </b>, but not an empty <>. Of nested braces only the innermost pair
    // matches.
    static const QRegularExpression pattern(R"(\{[^{}]*\}|<[^<>]+>)");
    // Keeps repeats, so a placeholder that English has twice must appear twice in the translation.
    std::multiset<std::string> found;
    for (const auto& match : pattern.globalMatch(QString::fromStdString(text)))
        found.insert(match.captured().toStdString());
    return found;
}

// Goes through both tables, since each may have keys that the other lacks. A surplus key is
// reported at the translation's line, a missing one at the English line.
void CheckTranslation(const Definitions& translated, const Definitions& english, const Language& language) {
    for (const auto& [key, line] : translated) {
        const auto original = english.find(key);
        if (original == english.end()) throw ContentError(line.place, fmt::format("'{}' has no English text", key));
        if (const auto expected = Markup(original->second.text); Markup(line.text) != expected) {
            throw ContentError(line.place,
                               fmt::format("'{}' must have the placeholders and tags of the English text: [{}]", key,
                                           fmt::join(expected, " ")));
        }
    }
    for (const auto& [key, line] : english) {
        if (!translated.contains(key)) {
            throw ContentError(line.place, fmt::format("'{}' is not translated into {}", key, language.tag));
        }
    }
}

} // namespace

TranslationTable ReadInterfaceTexts(const std::filesystem::path& folder) {
    // A misspelt folder would otherwise go unnoticed, and its language would just show English.
    for (const auto& file : TextFilesIn(folder)) {
        // The first part of the relative path: fr for fr/menu.txt.
        const std::string tag = *file.lexically_relative(folder).begin();
        if (std::ranges::find(Languages, tag, &Language::tag) == Languages.end()) {
            throw ContentError({file}, fmt::format("'{}' is not one of the game's languages", tag));
        }
    }
    const Definitions english = ReadLanguage(folder / Languages[0].tag);
    TranslationTable table;
    for (size_t column = 0; const Language& language : Languages) {
        const Definitions texts = exists(folder / language.tag) ? ReadLanguage(folder / language.tag) : english;
        CheckTranslation(texts, english, language);
        for (const auto& [key, line] : texts) {
            // The files spell a line break as a backslash and an n, which becomes a real one here.
            table[key][column] = QString::fromStdString(line.text).replace("\\n", "\n").toStdString();
        }
        ++column;
    }
    return table;
}

} // namespace packer
