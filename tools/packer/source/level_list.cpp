/*
 * Turns the words of the level lists into entries, whose grade fixes the board size and whose
 * folder fixes the style, and derives from each entry the handle that names its drawing.
 */
#include "source/level_list.h"

#include <QList>
#include <QString>
#include <fmt/format.h>

namespace packer {
namespace {

LevelEntry ParseEntry(const Place& place, const std::string& word, Style style) {
    static const std::map<std::string, int> sizes{{"b", 5}, {"e", 10}, {"m", 10}, {"h", 15}, {"ex", 20}};
    // The missing colon needs its own check below: substr then takes the whole word, and a bare
    // `b` would pass as a grade.
    const size_t colon = word.find(':');
    const auto grade = sizes.find(word.substr(0, colon));
    if (colon == std::string::npos || grade == sizes.end()) {
        throw ContentError(place, fmt::format("'{}' does not start with b:, e:, m:, h: or ex:", word));
    }
    return {place, grade->first, grade->second, word.substr(colon + 1), style};
}

} // namespace

std::string LevelEntry::Handle() const {
    if (!IsTraced()) return picture;
    return fmt::format("{}/{}/{}", SubjectCode(picture), size, style == Style::OneColor ? "one_color" : "multicolor");
}

LevelLists ReadLevelLists(const std::filesystem::path& folder) {
    LevelLists lists;
    for (const std::filesystem::path& file : TextFilesIn(folder)) {
        const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
        // The slash matters: a list named one_color.txt directly in the folder is multicolour.
        const Style style = name.starts_with("one_color/") ? Style::OneColor : Style::Multicolor;
        for (const SourceLine& line : ReadLines(file)) {
            for (const std::string& word : line.Words()) lists[name].push_back(ParseEntry(line.place, word, style));
        }
    }
    return lists;
}

std::string SubjectCode(const std::string& emoji) {
    constexpr uint EmojiPresentation = 0xFE0F;
    QList<uint> codePoints = QString::fromStdString(emoji).toUcs4();
    // An emoji typed with or without this selector gets the same code, and so the same handle.
    codePoints.removeAll(EmojiPresentation);
    return fmt::format("{:x}", fmt::join(codePoints, "-"));
}

} // namespace packer
