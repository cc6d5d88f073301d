// The maps that weave the five one-colour sets into one endless sequence.
#pragma once

#include <filesystem>
#include <string>

#include "source/level_list.h"

namespace packer {

// A line of the file is a map's path and then, for each set from basic to expert, `<from>-<to>`: the stretch of the
// map, in thousandths, over which that set's levels are evenly spread. Every map holds every level once, in order.
std::string OneLinePackage(const std::filesystem::path& mapsFile, const LevelLists& lists);

} // namespace packer
