/*
 * Reads drawings from text and writes them back. ReadDrawings cuts a file at its title lines, and
 * ParseDrawing takes each piece as a title, palette lines and rows of letters. A cell holds 0 for
 * a dot, or else its letter's place in the palette counted from 1, so palette[cell - 1] is its
 * swatch; SolidCells and ToText rely on this.
 */
#include "source/drawing.h"

#include <charconv>
#include <span>

#include <fmt/format.h>

namespace packer {
namespace {

bool StartsDrawing(const SourceLine& line) {
    return line.text.starts_with("picture ");
}

// Needs a line of at least two words, which the loop in ParseDrawing ensures.
Swatch ParseSwatch(const SourceLine& line) {
    const std::vector<std::string> words = line.Words();
    const std::string& hex = words[1];
    uint32_t rgb = 0;
    // The parse must reach the sixth digit: 12G456 stops at the G and is refused.
    const bool isColor = hex.size() == 6 && std::from_chars(hex.data(), hex.data() + 6, rgb, 16).ptr == hex.data() + 6;
    const bool solid = words.size() == 3 && words[2] == "solid";
    if (words[0].size() != 1 || !isColor || (words.size() > 2 && !solid)) {
        throw ContentError(line.place, "expected `<letter> <RRGGBB> [solid]`");
    }
    return {{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}, solid};
}

Drawing ParseDrawing(std::span<const SourceLine> lines) {
    const std::vector<std::string> title = lines[0].Words();
    // Can fail for the first piece of a file, which starts at the first line whatever that says.
    if (!StartsDrawing(lines[0]) || title.size() != 3) {
        throw ContentError(lines[0].place, "expected `picture <handle> <emoji>`");
    }
    Drawing drawing{lines[0].place, title[1], title[2], {}, Grid()};
    // The dot holds index 0, so a find in this string gives the cell's value, and no swatch can
    // claim the dot.
    std::string letters = ".";
    // Palette lines have two words or more and a row has one, so the first single word ends the
    // palette.
    for (lines = lines.subspan(1); !lines.empty() && lines[0].Words().size() > 1; lines = lines.subspan(1)) {
        const char letter = lines[0].text[0];
        if (letters.find(letter) != std::string::npos) {
            throw ContentError(lines[0].place, fmt::format("the letter '{}' is taken", letter));
        }
        letters += letter;
        drawing.palette.push_back(ParseSwatch(lines[0]));
    }
    // What is left are the rows, and their number sets the side that each row must match.
    drawing.grid = Grid(int(lines.size()));
    for (int y = 0; const auto& [place, row] : lines) {
        if (row.size() != lines.size()) {
            throw ContentError(place,
                               fmt::format("a row of {} cells in a picture of {} rows", row.size(), lines.size()));
        }
        for (int x = 0; char letter : row) {
            // With the palette letters r and g the string is ".rg", so g gives 2.
            const size_t value = letters.find(letter);
            if (value == std::string::npos)
                throw ContentError(place, fmt::format("'{}' is not in the palette", letter));
            drawing.grid.At(x++, y) = uint8_t(value);
        }
        ++y;
    }
    return drawing;
}

} // namespace

Grid Drawing::SolidCells() const {
    Grid solid = grid;
    // Each cell becomes 1 or 0, whatever its colour was. The test for 0 must come first, as an
    // empty cell has no swatch.
    for (uint8_t& cell : solid.cells) cell = cell != 0 && palette[cell - 1].solid;
    return solid;
}

std::string Drawing::ToText() const {
    // Letters are dealt out afresh in palette order, so r and g come back as a and b while the
    // cell values stay the same. More than 26 swatches make at() throw.
    constexpr std::string_view Letters = ".abcdefghijklmnopqrstuvwxyz";
    std::string text = fmt::format("picture {} {}\n", handle, emoji);
    for (int value = 1; const Swatch& swatch : palette) {
        text += fmt::format("{} {}{}\n", Letters.at(value++), swatch.color.Hex(), swatch.solid ? " solid" : "");
    }
    for (int y = 0; y < grid.size; ++y) {
        for (int x = 0; x < grid.size; ++x) text += Letters[grid.At(x, y)];
        text += '\n';
    }
    return text;
}

void ReadDrawings(const std::filesystem::path& file, Drawings& drawings) {
    const std::vector<SourceLine> lines = ReadLines(file);
    for (auto first = lines.begin(); first != lines.end();) {
        // Searching from the next line keeps a title from ending its own piece and makes each
        // round advance.
        const auto last = std::find_if(first + 1, lines.end(), StartsDrawing);
        const Drawing drawing = ParseDrawing({first, last});
        // When the handle exists, emplace keeps the earlier drawing, whose place the message can
        // then quote.
        if (const auto [known, added] = drawings.emplace(drawing.handle, drawing); !added) {
            throw ContentError(drawing.place, fmt::format("the handle '{}' is taken at {}", drawing.handle,
                                                          known->second.place.ToString()));
        }
        first = last;
    }
}

} // namespace packer
