/*
 * Turns a fitted grid into a drawing with fewer, clearly distinct colours and shorter clues.
 * PlayableColors drops or tints white and caps the lightness, Reduce merges colours and moves the
 * rest apart, and ShortenClues repaints single cells. Until the end the grid keeps the art's
 * values, which index the art's colours and key the palette, so a merge must change grid and
 * palette together. After Repair the values are renumbered to match the drawing's own palette.
 */
#include "trace/multicolor.h"

#include <cmath>
#include <limits>
#include <optional>

#include "rules/line_solver.h"
#include "rules/puzzle.h"
#include "trace/repair.h"

namespace packer {
namespace {

constexpr double LightestSolid = 81.5;
constexpr double DarkestSolid = 14;
constexpr double ShadeDistance = 17;
constexpr int SafeDistance = SameColorDistance + 6;
constexpr int MaxLightnessShift = 15;
constexpr Lab TintedWhite{LightestSolid, -3, -11};

using Palette = std::map<uint8_t, Lab>; // By the grid's value.
using Pair = std::pair<uint8_t, uint8_t>;

bool IsWhitish(const Lab& color) {
    return color.l > 88 && color.Chroma() < 12;
}

// White inside the picture is left empty. White on its outline is tinted, or the shape would be lost.
Palette PlayableColors(const FlatArt& art, Grid& grid) {
    const auto isWhite = [&](int value) { return value != 0 && IsWhitish(art.colors[value - 1]); };
    const std::vector<bool> outside = grid.Outside([&](int value) { return value == 0 || isWhite(value); });
    Palette palette;
    for (int cell = 0; cell < grid.Area(); ++cell) {
        uint8_t& value = grid.cells[cell];
        if (isWhite(value) && !outside[cell]) value = 0;
        if (value == 0) continue;
        Lab color = isWhite(value) ? TintedWhite : art.colors[value - 1];
        if (color.l > LightestSolid) {
            // A pale colour that is only darkened turns muddy.
            const double boost = color.Chroma() < 45 ? 1 + (color.l - LightestSolid) / 25 : 1;
            // A lightness of 94 gives a boost of 1 + 12.5 / 25 = 1.5, so the tint grows by half
            // while the lightness drops to 81.5.
            color = {LightestSolid, color.a * boost, color.b * boost};
        }
        palette[value] = color;
    }
    return palette;
}

// Vivid colours can lie outside sRGB, where they come back lighter than asked for.
Rgb Printable(Lab color) {
    while (ToLab(ToRgb(color)).l > MaxSolidLightness) color.l -= 0.5;
    return ToRgb(color);
}

std::vector<Pair> Pairs(const Palette& palette) {
    std::vector<Pair> pairs;
    for (auto first = palette.begin(); first != palette.end(); ++first) {
        for (auto second = std::next(first); second != palette.end(); ++second)
            pairs.emplace_back(first->first, second->first);
    }
    return pairs;
}

// Moves colours that someone could confuse apart in lightness. Returns a pair that this cannot save, if there is one.
std::optional<Pair> Separate(Palette& palette) {
    const Palette original = palette;
    const auto shift = [&](uint8_t value, double step) {
        const double lightness = palette[value].l + step;
        // A colour that is already darker than DarkestSolid may still be lightened.
        if (lightness > LightestSolid || (step < 0 && lightness < DarkestSolid)) return false;
        if (std::abs(lightness - original.at(value).l) > MaxLightnessShift) return false;
        palette[value].l = lightness;
        return true;
    };
    for (int round = 0;; ++round) {
        bool settled = true;
        for (auto [dark, light] : Pairs(palette)) {
            if (DistanceToAnyEye(Printable(palette[dark]), Printable(palette[light])) >= SafeDistance) continue;
            // The original lightness decides the direction, so a pair is pushed the same way in
            // every round.
            if (original.at(dark).l > original.at(light).l) std::swap(dark, light);
            const bool darkened = shift(dark, -0.5), lightened = shift(light, 0.5);
            // Different pairs can push one colour back and forth, so the rounds are limited. The
            // limit of 120 leaves ample room for the 30 half steps that make up the largest shift.
            if ((!darkened && !lightened) || round > 8 * MaxLightnessShift) return Pair(dark, light);
            settled = false;
        }
        if (settled) return std::nullopt;
    }
}

void Merge(Pair pair, Palette& palette, Grid& grid) {
    auto [kept, dropped] = pair;
    if (grid.Count(kept) < grid.Count(dropped)) std::swap(kept, dropped);
    std::ranges::replace(grid.cells, dropped, kept);
    palette.erase(dropped);
}

// Merges the colours that will be missed least until the rest make a playable palette.
void Reduce(Palette& palette, Grid& grid) {
    while (palette.size() > 1) {
        const auto distance = [&](Pair pair) { return DeltaE(palette[pair.first], palette[pair.second]); };
        const auto loss = [&](Pair pair) {
            // At a distance of 30 and 4 cells the loss is 900 * 2 = 1800; at 20 and 25 cells it is
            // 400 * 5 = 2000. A tiny distinct detail can thus go before a larger area in a closer
            // colour.
            return std::pow(distance(pair), 2) * std::sqrt(std::min(grid.Count(pair.first), grid.Count(pair.second)));
        };
        const std::vector<Pair> pairs = Pairs(palette);
        const Pair closest = std::ranges::min(pairs, {}, distance), cheapest = std::ranges::min(pairs, {}, loss);
        // Separate changes its argument even when it fails, so it works on a copy, and after a
        // merge the next round starts again from the unshifted colours.
        Palette separated = palette;
        if (distance(closest) < ShadeDistance) {
            Merge(closest, palette, grid);
        } else if (std::ssize(palette) > MaxSolids(grid.size) ||
                   (LongestClue(grid) > MaxNumbersInLine && distance(cheapest) < 1.5 * ShadeDistance)) {
            Merge(cheapest, palette, grid);
        } else if (const std::optional<Pair> stuck = Separate(separated)) {
            // Unlike hues are never merged just because they clash: giving up a shade elsewhere makes room instead.
            Merge(distance(*stuck) < 2 * ShadeDistance ? *stuck : cheapest, palette, grid);
        } else {
            palette = separated;
            return;
        }
    }
}

// Paints over the cells that are missed least until every clue is short enough.
void ShortenClues(const FlatArt& art, Grid& grid) {
    const auto numbers = [&](int line) { return int(RunsOfLine(grid, line).size()); };
    for (int line = 0; line < 2 * grid.size; ++line) {
        for (int before = numbers(line); before > MaxNumbersInLine; before = numbers(line)) {
            std::pair<int, uint8_t> best{-1, 0};
            double leastHarm = std::numeric_limits<double>::max();
            for (int position = 0; position < grid.size; ++position) {
                const int cell = grid.CellOfLine(line, position),
                          crossing = line < grid.size ? grid.size + position : position;
                const uint8_t old = grid.cells[cell];
                // Taken before the trial below: a crossing line that is already too long may stay
                // so but not grow, and one within the limit stays within it. Lines shortened
                // earlier therefore need no second pass.
                const int crossingLimit = std::max(MaxNumbersInLine, numbers(crossing));
                for (int next : grid.Neighbours(cell)) {
                    const uint8_t value = grid.cells[cell] = grid.cells[next];
                    // Emptying a coloured cell costs 150 and any other repaint at most 60, so a
                    // cell is emptied only when no colour will do.
                    const double harm = art.Contrast(old, value) + (value == 0 ? 100 : 0);
                    if (numbers(line) < before && numbers(crossing) <= crossingLimit && harm < leastHarm) {
                        leastHarm = harm;
                        best = {cell, value};
                    }
                }
                // Each trial is written into the grid so that the runs can be counted, and must be
                // undone before the next cell.
                grid.cells[cell] = old;
            }
            // No single repaint shortens this line within the limits, so it stays as it is.
            if (best.first < 0) break;
            grid.cells[best.first] = best.second;
        }
    }
}

} // namespace

Drawing TraceMulticolor(const FlatArt& art, Grid grid) {
    Palette palette = PlayableColors(art, grid);
    Reduce(palette, grid);
    ShortenClues(art, grid);
    Repair(grid);

    Drawing drawing;
    drawing.grid = grid;
    for (const auto& [value, color] : palette) {
        // The steps above may have painted over a colour's last cell.
        if (grid.Count(value) == 0) continue;
        drawing.palette.push_back({Printable(color)});
        // The values come in ascending order and a new number never exceeds the old one, so it
        // cannot clash with a value still to be replaced: 2, 5 and 7 become 1, 2 and 3.
        std::ranges::replace(drawing.grid.cells, value, uint8_t(drawing.palette.size()));
    }
    return drawing;
}

} // namespace packer
