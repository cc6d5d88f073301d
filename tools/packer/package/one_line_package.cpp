/*
 * Writes one record for each line of a maps file. Weave gives the levels of the five lists
 * positions on a common scale and sorts them, and MapRecord turns that order into bytes. A record
 * refers to a level by difficulty and index within its list, so reordering a list changes which
 * puzzles a map shows.
 */
#include "package/one_line_package.h"

#include <algorithm>

#include <QRegularExpression>
#include <QtEndian>

#include "package/package_writer.h"

namespace packer {
namespace {

struct NestedSet {
    const char* list;
    uint8_t difficulty; // As the game numbers it.
};

constexpr uint8_t Basic = 4;
// The order here is the order of the stretches on a line, and it also settles ties in Weave.
constexpr NestedSet NestedSets[] = {{"one_color/basic", Basic},
                                    {"one_color/easy", 0},
                                    {"one_color/medium", 1},
                                    {"one_color/hard", 2},
                                    {"one_color/expert", 5}};

struct MapEntry {
    double position;
    uint8_t difficulty;
    int level;
};

std::vector<MapEntry> Weave(const SourceLine& line, const LevelLists& lists) {
    static const QRegularExpression stretchPattern(R"(^(\d+)-(\d+)$)");
    const std::vector<std::string> words = line.Words();
    if (words.size() != 1 + std::size(NestedSets)) throw ContentError(line.place, "expected a path and five stretches");
    std::vector<MapEntry> entries;
    for (size_t word = 1; const NestedSet& set : NestedSets) {
        const auto stretch = stretchPattern.match(QString::fromStdString(words[word++]));
        // A word that does not match gives two empty captures, which read as 0 and 0 and so fail
        // the next check.
        const double from = stretch.captured(1).toDouble(), to = stretch.captured(2).toDouble();
        if (from >= to) throw ContentError(line.place, "a stretch is `<from>-<to>` with the smaller number first");
        const int count = lists.contains(set.list) ? int(lists.at(set.list).size()) : 0;
        for (int level = 0; level < count; ++level) {
            // The end of the stretch is not reached: four levels over 200-600 land on 200, 300,
            // 400 and 500.
            entries.push_back({from + (to - from) * level / count, set.difficulty, level});
        }
    }
    // Stability keeps levels at equal positions in table order, basic first.
    std::ranges::stable_sort(entries, {}, &MapEntry::position);
    return entries;
}

std::string MapRecord(const std::vector<MapEntry>& entries) {
    const auto number = [](auto value) { return BytesOf(qint32_le(int(value))); };
    std::string body, basicPositions;
    for (size_t i = 0; i < entries.size(); ++i) {
        body += char(entries[i].difficulty) + number(entries[i].level);
        // Records the place in the woven map, not the index in the basic list: for basic, easy,
        // basic it gives 0 and 2.
        if (entries[i].difficulty == Basic) basicPositions += number(i);
    }
    const std::string basicCount = number(std::ranges::count(entries, Basic, &MapEntry::difficulty));
    return basicCount + body + basicCount + basicPositions;
}

} // namespace

std::string OneLinePackage(const std::filesystem::path& mapsFile, const LevelLists& lists) {
    PackageWriter package;
    for (const SourceLine& line : ReadLines(mapsFile)) {
        package.Add("PMG/" + line.Words()[0], MapRecord(Weave(line, lists)), line.place);
    }
    return package.Bytes();
}

} // namespace packer
