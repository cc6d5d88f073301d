// The first step of tracing: shaded, anti-aliased art reduced to a few flat colours.
#pragma once

#include <vector>

#include <QImage>

#include "rules/color.h"
#include "rules/grid.h"

namespace packer {

struct FlatArt {
    std::vector<Lab> colors; // The value v stands for colors[v - 1]; 0 is transparent.
    Grid pixels;             // The art in the middle of a square with a margin.
    int width = 0;           // Of the art itself.
    int height = 0;
    bool symmetric = false; // Its left half mirrors its right half.

    // How wrong it looks to show one value in place of another.
    double Contrast(int first, int second) const;
};

// The image must have some opaque pixels.
FlatArt Flatten(const QImage& image);

} // namespace packer
