/*
 * Chooses where a board's lines cut the art and which value each cell shows. PixelWeights gives
 * small details a greater say, and the Ballot built from these weights prices a rectangle for each
 * value. The lines start evenly spaced at the best scale and offset tried, then shift one by one;
 * both searches minimise the same cell errors. Once the lines stand, the cells are filled, cleaned
 * of specks and, for symmetric art, mirrored.
 */
#include "trace/grid_fit.h"

#include <cmath>
#include <limits>

namespace packer {
namespace {

constexpr double MaxDetailWeight = 6;
constexpr double MaxLineShift = 0.3; // Of a cell.
constexpr double LowContrast = 26;

// A small blob that stands out, such as an eye, counts as if it filled most of a cell. Highlights get no such help.
std::vector<double> PixelWeights(const FlatArt& art, double cellArea) {
    const Grid& pixels = art.pixels;
    std::vector<double> weights(pixels.Area(), 1);
    std::vector<bool> seen(pixels.Area());
    for (int seed = 0; seed < pixels.Area(); ++seed) {
        const int value = pixels.cells[seed];
        if (seen[seed] || value == 0) continue;
        seen[seed] = true;
        std::vector<int> blob{seed};
        // The rim counts each step from the blob to another value. The transparent margin round
        // the art keeps it above zero, so the divisions below are defined.
        double rim = 0, contrast = 0, darkerAround = 0;
        for (size_t i = 0; i < blob.size(); ++i) {
            for (int next : pixels.Neighbours(blob[i])) {
                if (const int other = pixels.cells[next]; other != value) {
                    ++rim;
                    contrast += other == 0 ? 0 : art.Contrast(value, other);
                    darkerAround += other != 0 && art.colors[other - 1].l < art.colors[value - 1].l;
                } else if (!seen[next]) {
                    seen[next] = true;
                    blob.push_back(next);
                }
            }
        }
        const double area = double(blob.size());
        if (area < 0.12 * cellArea || contrast / rim < 30) continue;
        const bool isDark = darkerAround < rim / 2;
        // Dark strokes, such as a mouth, are long but thinner than a cell.
        const double thinness = std::sqrt(cellArea) / (2 * area / rim);
        // In a cell of 100 pixels, a dark blob of 25 gets 1.3 * 100 / 25 = 5.2 and so the say of
        // 130 pixels, more than a whole cell. A light one is held to 1.5 and has the say of 37.5.
        const double weight = isDark ? std::max(1.3 * cellArea / area, std::min(0.6 * thinness, 1.8))
                                     : std::min(0.7 * cellArea / area, 1.5);
        for (int pixel : blob) weights[pixel] = std::clamp(weight, 1.0, MaxDetailWeight);
    }
    return weights;
}

struct Vote {
    int value;
    double error;
};

// Answers in constant time which value suits a rectangle of the art best, from a summed-area table for each value.
class Ballot {
public:
    Ballot(const FlatArt& art, const std::vector<double>& weights)
        : _values(int(art.colors.size()) + 1), _side(art.pixels.size), _sums((_side + 1) * (_side + 1) * _values) {
        std::vector<double> contrasts;
        for (int i = 0; i < _values * _values; ++i) contrasts.push_back(art.Contrast(i / _values, i % _values));
        for (int y = 0; y < _side; ++y) {
            std::vector<double> row(_values);
            for (int x = 0; x < _side; ++x) {
                // Symmetric art counts each pixel together with its mirror image, which gives both
                // halves equal errors. Otherwise the pixel itself counts twice, which keeps the
                // errors on the same scale.
                const int pixel = x + y * _side, twin = art.symmetric ? _side - 1 - x + y * _side : pixel;
                for (int value = 0; value < _values; ++value) {
                    for (int p : {pixel, twin})
                        row[value] += weights[p] * contrasts[art.pixels.cells[p] * _values + value];
                    _sums[Index(x + 1, y + 1) + value] = _sums[Index(x + 1, y) + value] + row[value];
                }
            }
        }
    }

    // Right and bottom are exclusive, so neighbouring cells share a line but no pixels. The areas
    // to the left and above are subtracted, and their overlap, taken away twice, is added back.
    // All corners must lie between 0 and _side.
    double Error(int value, int left, int top, int right, int bottom) const {
        return _sums[Index(right, bottom) + value] - _sums[Index(left, bottom) + value] -
               _sums[Index(right, top) + value] + _sums[Index(left, top) + value];
    }

    Vote Best(int left, int top, int right, int bottom) const {
        Vote best{0, std::numeric_limits<double>::max()};
        for (int value = 0; value < _values; ++value) {
            const double error = Error(value, left, top, right, bottom);
            // Ties keep the lower value, so a colour must fit better than an empty cell to win.
            if (error < best.error) best = {value, error};
        }
        return best;
    }

private:
    int Index(int x, int y) const { return (x + y * (_side + 1)) * _values; }

    int _values;
    int _side;
    std::vector<double> _sums;
};

// The pixel positions of the board's lines.
struct Lines {
    std::vector<int> x, y;

    Vote Cell(const Ballot& ballot, int column, int row) const {
        return ballot.Best(x[column], y[row], x[column + 1], y[row + 1]);
    }

    // Measured against an empty board, so that art cut off by the border counts as lost.
    double Error(const Ballot& ballot) const {
        // The sum over the cells alone would fall as art slips off the board. Subtracting the cost
        // of leaving the same area empty makes up for that: apart from a constant, the result
        // charges each pixel outside the board as if it were shown empty.
        double error = -ballot.Error(0, x.front(), y.front(), x.back(), y.back());
        for (int row = 0; row + 1 < std::ssize(y); ++row) {
            for (int column = 0; column + 1 < std::ssize(x); ++column) error += Cell(ballot, column, row).error;
        }
        return error;
    }
};

Lines BestEvenLines(const FlatArt& art, const Ballot& ballot, int size, double cell) {
    const auto spaced = [&](double step, double offset) {
        std::vector<int> lines;
        for (int i = 0; i <= size; ++i) {
            // Art 120 wide in a square of 152 gives a board of 10 a step of 12. Without scale or
            // offset, the first line lies at 76 - 60 = 16 and the last at 136, right at the art's
            // edges.
            lines.push_back(int(std::lround(art.pixels.size / 2.0 + (i - size / 2.0 + offset) * step)));
        }
        return lines;
    };
    Lines best;
    double leastError = std::numeric_limits<double>::max();
    for (double scale : {1.0, 0.96, 1.04, 0.92}) {
        for (double dx : {0.0, -0.25, 0.25, 0.5}) {
            for (double dy : {0.0, -0.25, 0.25, 0.5}) {
                // A sideways offset would move the board's middle off the axis of symmetry.
                if (art.symmetric && dx != 0) continue;
                const Lines lines{spaced(cell * scale, dx), spaced(cell * scale, dy)};
                if (const double error = lines.Error(ballot); error < leastError) {
                    leastError = error;
                    best = lines;
                }
            }
        }
    }
    return best;
}

// Moves each inner line a little, to where it cuts the art most cleanly.
void Relax(Lines& lines, const Ballot& ballot, int reach) {
    const Lines even = lines;
    const int size = int(lines.x.size()) - 1;
    for (const bool vertical : {true, false, true, false}) {
        for (int i = 1; i < size; ++i) {
            int& position = (vertical ? lines.x : lines.y)[i];
            const auto errorBeside = [&] {
                double error = 0;
                for (int j = 0; j < size; ++j) {
                    for (int side : {i - 1, i})
                        error += lines.Cell(ballot, vertical ? side : j, vertical ? j : side).error;
                }
                return error;
            };
            // The reach is measured from the even position, so the second pass cannot add to the
            // first. With cells of 12 pixels a line moves at most 3, and lines that start at least
            // 11 apart cannot meet.
            const int home = (vertical ? even.x : even.y)[i];
            int best = position;
            double leastError = errorBeside();
            // The loop variable is the line itself, so errorBeside sees each trial, and the best
            // position must be put back afterwards.
            for (position = home - reach; position <= home + reach; ++position) {
                if (const double error = errorBeside(); error < leastError) {
                    leastError = error;
                    best = position;
                }
            }
            position = best;
        }
    }
}

// A lone cell in a shade of its surroundings, or adrift outside the picture, reads as noise.
void RemoveSpecks(Grid& grid, const FlatArt& art) {
    for (int cell = 0; cell < grid.Area(); ++cell) {
        const int value = grid.cells[cell], x = cell % grid.size, y = cell / grid.size;
        int touching = 0;
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, grid.size - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, grid.size - 1); ++column) {
                touching += grid.At(column, row) != 0;
            }
        }
        const auto contrast = [&](int other) { return art.Contrast(value, grid.cells[other]); };
        const int closest = std::ranges::min(grid.Neighbours(cell), {}, contrast);
        // Empty and coloured cells contrast by more than LowContrast, so this step only swaps one
        // shade for another.
        if (contrast(closest) < LowContrast) grid.cells[cell] = grid.cells[closest];
        // The count includes the cell itself, so for a filled cell 1 means that everything around
        // it is empty, diagonals too.
        if (touching == 1) grid.cells[cell] = 0;
    }
}

} // namespace

Grid FitGrid(const FlatArt& art, int size) {
    const double cell = double(std::max(art.width, art.height)) / size;
    const Ballot ballot(art, PixelWeights(art, cell * cell));
    Lines lines = BestEvenLines(art, ballot, size, cell);
    Relax(lines, ballot, int(MaxLineShift * cell));

    Grid grid(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) grid.At(x, y) = uint8_t(lines.Cell(ballot, x, y).value);
    }
    RemoveSpecks(grid, art);
    // Specks are removed in reading order, which can treat the two halves differently, so
    // mirroring comes last. An odd board keeps its middle column.
    for (int y = 0; art.symmetric && y < size; ++y) {
        for (int x = 0; x < size / 2; ++x) grid.At(size - 1 - x, y) = grid.At(x, y);
    }
    return grid;
}

} // namespace packer
