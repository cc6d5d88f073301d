/*
 * Combines the entries of the level lists with their drawings into finished puzzles. For each
 * entry MakeLevel looks up the drawing, has Reveal colour the picture that the solved puzzle
 * shows, on a background picked by Backdrop, and then sets the solution and its colours according
 * to the style. A puzzle is returned only once FindFlaw has nothing to object to; the first error
 * throws and ends the whole run.
 */
#include "package/levels.h"

#include <fmt/format.h>

namespace packer {
namespace {

constexpr Rgb Ink{0x34, 0x48, 0x61};
constexpr Rgb Pastels[] = {{0xD3, 0xEB, 0xFF}, {0xD5, 0xF3, 0xDF}, {0xFF, 0xF0, 0xC4},
                           {0xFF, 0xDF, 0xE5}, {0xE7, 0xDF, 0xFF}, {0xFF, 0xE3, 0xCC}};

// The pastel that the picture's outline stands out from best.
Rgb Backdrop(const Drawing& drawing, const std::vector<bool>& outside) {
    // For each colour of the palette, how many neighbours outside the picture its cells have. A
    // cell's value is its colour's index plus one, and 0 is empty.
    std::vector<int> onOutline(drawing.palette.size());
    for (int cell = 0; cell < drawing.grid.Area(); ++cell) {
        if (drawing.grid.cells[cell] == 0) continue;
        for (int next : drawing.grid.Neighbours(cell)) onOutline[drawing.grid.cells[cell] - 1] += outside[next];
    }
    const auto blending = [&](Rgb pastel) {
        double sum = 0;
        for (size_t i = 0; i < onOutline.size(); ++i) {
            // Near colours weigh most: 10 contacts at a distance of 4 add 10 / 5 = 2, but at a
            // distance of 0 they add 10. The lowest sum stands out best.
            sum += onOutline[i] / (1 + DeltaE(ToLab(pastel), ToLab(drawing.palette[i].color)));
        }
        return sum;
    };
    // The subject chooses among the three best, or nearly every warm picture would lie on the same blue.
    std::vector<Rgb> ranked(std::begin(Pastels), std::end(Pastels));
    std::ranges::stable_sort(ranked, {}, blending);
    // Depends only on the subject, so a picture keeps its choice from build to build. The cast
    // keeps the index from going negative.
    const Rgb choice = ranked[uint8_t(SubjectCode(drawing.emoji).back()) % 3];
    // The choice may blend in less than 1.2 times as much as the best; beyond that, or if the best
    // scores 0, the best is taken.
    return blending(choice) < 1.2 * blending(ranked[0]) ? choice : ranked[0];
}

// Empty cells enclosed by the picture are its white parts, unless the palette has a white of its own to paint them
// with.
std::vector<Rgb> Reveal(const Drawing& drawing, bool enclosedIsWhite) {
    const std::vector<bool> outside = drawing.grid.Outside([](int value) { return value == 0; });
    const Rgb backdrop = Backdrop(drawing, outside);
    std::vector<Rgb> pixels;
    for (int cell = 0; cell < drawing.grid.Area(); ++cell) {
        const int value = drawing.grid.cells[cell];
        pixels.push_back(value != 0                          ? drawing.palette[value - 1].color
                         : enclosedIsWhite && !outside[cell] ? White
                                                             : backdrop);
    }
    return pixels;
}

Level MakeLevel(const LevelEntry& entry, const Drawings& drawings) {
    const auto found = drawings.find(entry.Handle());
    if (found == drawings.end())
        throw ContentError(entry.place, fmt::format("there is no drawing '{}'", entry.picture));
    const Drawing& drawing = found->second;
    if (drawing.grid.size != entry.size) {
        throw ContentError(entry.place, fmt::format("'{0}' is not {1}x{1}", entry.picture, entry.size));
    }

    const bool canPaintWhite = entry.IsTraced() && entry.style == Style::OneColor;
    // The revealed picture is made from the full drawing in either style. The grid put in as the
    // solution here stays only for many colours.
    Puzzle puzzle{entry.grade + "_" + SubjectCode(drawing.emoji), {}, drawing.grid, Reveal(drawing, !canPaintWhite)};
    if (entry.style == Style::OneColor) {
        puzzle.solids = {Ink};
        puzzle.solution = drawing.SolidCells();
    } else {
        // The game tells the two styles apart by the size of the palette.
        if (drawing.palette.size() < 2) {
            throw ContentError(entry.place, fmt::format("'{}' has too few colours for this list", entry.picture));
        }
        // In the palette's order, because the cells of the solution refer to colours by position.
        for (const Swatch& swatch : drawing.palette) puzzle.solids.push_back(swatch.color);
    }
    if (const auto flaw = FindFlaw(puzzle)) {
        // A flaw in a traced picture is reported at its entry in the list, one in any other at the
        // drawing itself.
        throw ContentError(entry.IsTraced() ? entry.place : drawing.place,
                           fmt::format("'{}:{}' in {}: {}", entry.grade, entry.picture,
                                       entry.style == Style::OneColor ? "one colour" : "many colours", *flaw));
    }
    return {entry, drawing.emoji, puzzle};
}

} // namespace

LevelSets MakeLevels(const LevelLists& lists, const Drawings& drawings) {
    LevelSets sets;
    for (const auto& [name, entries] : lists) {
        // A set comes into being with its first level, so no set in the result is empty, which the
        // contact sheets rely on.
        for (const LevelEntry& entry : entries) sets[name].push_back(MakeLevel(entry, drawings));
    }
    return sets;
}

} // namespace packer
