// Pages of captioned pictures, for judging the content by eye.
#pragma once

#include <filesystem>

#include "package/levels.h"
#include "package/picture_names.h"

namespace packer {

// Writes <set>_<page>.png for every set. A one-colour puzzle is shown beside the picture that it reveals.
void WriteContactSheets(const LevelSets& sets, const PictureNames& names, const std::filesystem::path& folder);

} // namespace packer
