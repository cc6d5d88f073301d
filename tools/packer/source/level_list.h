// The lists under content/levels, which say what is played in which order. An entry is `<grade>:<picture>`, where the
// picture is a drawing's handle at the small grades and the emoji to trace at the large ones: `e:fox`, `ex:🦊`.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "source/source_file.h"

namespace packer {

enum class Style { Multicolor, OneColor };

struct LevelEntry {
    Place place;
    std::string grade; // b, e, m, h or ex. It begins the picture's id, where the game reads it as the difficulty.
    int size = 0;
    std::string picture;
    Style style = Style::Multicolor;

    bool IsTraced() const { return size > 10; }
    // The handle of the drawing, whether a person or the tracer makes it.
    std::string Handle() const;
};

// By the list's path below the folder, without the extension: "one_color/hard".
using LevelLists = std::map<std::string, std::vector<LevelEntry>>;

// The lists in the subfolder one_color are played in one colour, all others in many.
LevelLists ReadLevelLists(const std::filesystem::path& folder);

// An emoji's code points in hexadecimal, without variation selectors: "1f98a".
std::string SubjectCode(const std::string& emoji);

} // namespace packer
