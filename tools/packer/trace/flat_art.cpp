/*
 * Reduces an image to a few colours and numbers each pixel by its colour. Flatten crops the art,
 * centres it on a square canvas, picks out the flat pixels and groups their colours. Flat pixels
 * are labelled first, then their values spread to the other opaque pixels; the symmetry test comes
 * last because it compares finished values. During the spread 0 also means not yet labelled, so an
 * opaque pixel that no value reaches stays transparent.
 */
#include "trace/flat_art.h"

#include <map>
#include <optional>

namespace packer {
namespace {

constexpr size_t MaxColors = 10;
constexpr double MinColorDistance = 12;
constexpr int MinColorPixels = 10;
constexpr int FlatChannelDistance = 24;
constexpr int Margin = 16;

using Canvas = std::vector<std::optional<Rgb>>; // Empty where the art is transparent.

QRect OpaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

Canvas Centred(const QImage& art, int side) {
    Canvas canvas(side * side);
    const int left = (side - art.width()) / 2, top = (side - art.height()) / 2;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QRgb pixel = art.pixel(x, y);
            if (qAlpha(pixel) <= 128) continue;
            canvas[left + x + (top + y) * side] = {uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel))};
        }
    }
    return canvas;
}

// Pixels whose colour is the artist's own, not a blend along an edge.
std::vector<int> FlatPixels(const Canvas& canvas, const Grid& shape) {
    std::vector<int> flat;
    for (int pixel = 0; pixel < shape.Area(); ++pixel) {
        const auto isAlike = [&](int other) {
            return canvas[other] && ChannelDistance(*canvas[pixel], *canvas[other]) <= FlatChannelDistance;
        };
        if (canvas[pixel] && std::ranges::count_if(shape.Neighbours(pixel), isAlike) >= 3) flat.push_back(pixel);
    }
    return flat;
}

// The first of equally near colours wins. An empty list yields 0, which is no valid index then, so
// the caller must check for that.
size_t Nearest(const std::vector<Lab>& colors, const Lab& color) {
    return std::ranges::min_element(colors, {}, [&](const Lab& other) { return DeltaE(color, other); }) -
           colors.begin();
}

std::vector<Lab> MainColors(const std::map<Rgb, int>& histogram) {
    std::vector<std::pair<Rgb, int>> byUse(histogram.begin(), histogram.end());
    std::ranges::stable_sort(byUse, std::greater(), &std::pair<Rgb, int>::second);
    std::vector<Lab> colors;
    std::vector<int> uses;
    // The most used colours come first, so a shade joins a more common colour already listed,
    // which itself does not change.
    for (const auto& [rgb, count] : byUse) {
        const Lab color = ToLab(rgb);
        const size_t nearest = Nearest(colors, color);
        if (!colors.empty() && DeltaE(colors[nearest], color) <= MinColorDistance) {
            uses[nearest] += count;
        } else {
            colors.push_back(color);
            uses.push_back(count);
        }
    }
    // Drop what will be missed least: a rare shade of another colour goes before a rare colour unlike any other.
    while (colors.size() > 1) {
        std::vector<double> loss;
        for (size_t i = 0; i < colors.size(); ++i) {
            std::vector<Lab> others = colors;
            others.erase(others.begin() + i);
            const double distance = DeltaE(colors[i], others[Nearest(others, colors[i])]);
            // For instance, 400 pixels at a distance of 13 give a loss of 67,600 and 50 pixels at
            // 40 give 80,000, so the common near-duplicate goes first. Listed colours are more
            // than MinColorDistance apart, so a loss of 0 marks just those with too few pixels,
            // which go even when there is room for them.
            loss.push_back(uses[i] < MinColorPixels ? 0 : uses[i] * distance * distance);
        }
        const auto least = std::ranges::min_element(loss) - loss.begin();
        if (colors.size() <= MaxColors && loss[least] > 0) break;
        colors.erase(colors.begin() + least);
        uses.erase(uses.begin() + least);
    }
    return colors;
}

bool IsSymmetric(const FlatArt& art) {
    int opaque = 0, unlike = 0;
    for (int y = 0; y < art.pixels.size; ++y) {
        for (int x = 0; x < art.pixels.size; ++x) {
            const int value = art.pixels.At(x, y);
            opaque += value != 0;
            // Each mirrored pair is met twice, once from either side: with 1000 opaque pixels, up
            // to 39 unlike pairs still pass.
            unlike += art.Contrast(value, art.pixels.At(art.pixels.size - 1 - x, y)) > 25;
        }
    }
    return unlike < 0.08 * opaque;
}

} // namespace

double FlatArt::Contrast(int first, int second) const {
    constexpr double Outline = 50, Most = 60;
    if (first == second) return 0;
    // This must come before the lookup, as 0 has no entry in colors.
    if (first == 0 || second == 0) return Outline;
    return std::min(Most, DeltaE(colors[first - 1], colors[second - 1]));
}

FlatArt Flatten(const QImage& image) {
    const QImage cropped = image.convertToFormat(QImage::Format_ARGB32).copy(OpaqueBounds(image));
    FlatArt art;
    art.width = cropped.width();
    art.height = cropped.height();
    const int side = std::max(art.width, art.height) + 2 * Margin;
    // For art 101 wide and 120 high, side is 152 and leaves 51 columns over, so one is added to
    // make both margins 26.
    art.pixels = Grid(side + (side - art.width) % 2); // Equal margins left and right keep a mirror image exact.
    const Canvas canvas = Centred(cropped, art.pixels.size);

    std::vector<int> labelled = FlatPixels(canvas, art.pixels);
    std::map<Rgb, int> histogram;
    for (int pixel : labelled) ++histogram[*canvas[pixel]];
    art.colors = MainColors(histogram);
    std::map<Rgb, uint8_t> values;
    for (const auto& [color, count] : histogram) values[color] = uint8_t(1 + Nearest(art.colors, ToLab(color)));
    for (int pixel : labelled) art.pixels.cells[pixel] = values[*canvas[pixel]];

    // Edge pixels take the value of the nearest flat one, so that blends never become colours of their own.
    for (size_t i = 0; i < labelled.size(); ++i) {
        // The list of labelled pixels doubles as a queue. It starts with all flat pixels and grows
        // while it is read, so values spread outwards evenly from every flat area. The loop goes
        // by index because push_back may move the elements.
        for (int next : art.pixels.Neighbours(labelled[i])) {
            if (!canvas[next] || art.pixels.cells[next] != 0) continue;
            art.pixels.cells[next] = art.pixels.cells[labelled[i]];
            labelled.push_back(next);
        }
    }
    art.symmetric = IsSymmetric(art);
    return art;
}

} // namespace packer
