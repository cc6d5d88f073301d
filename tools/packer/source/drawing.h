// A picture as text: `picture <handle> <emoji>`, palette lines `<letter> <RRGGBB> [solid]`, then the rows with '.' for
// an empty cell. People write the small ones; the tracer writes the large ones in the same form.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "rules/color.h"
#include "rules/grid.h"
#include "source/source_file.h"

namespace packer {

struct Swatch {
    Rgb color;
    bool solid = false; // Filled in the one-colour puzzle.

    bool operator==(const Swatch&) const = default;
};

struct Drawing {
    Place place;
    std::string handle;
    std::string emoji; // The subject, which gives the picture its name.
    std::vector<Swatch> palette;
    Grid grid; // The value v stands for palette[v - 1].

    // The solution of the one-colour puzzle.
    Grid SolidCells() const;
    std::string ToText() const;
};

using Drawings = std::map<std::string, Drawing>; // By handle.

void ReadDrawings(const std::filesystem::path& file, Drawings& drawings);

} // namespace packer
