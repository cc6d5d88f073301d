// Puts every level and both translation tables under the names by which the game asks for them.
#pragma once

#include "package/languages.h"
#include "package/levels.h"

namespace packer {

std::string MainPackage(const LevelSets& sets, const TranslationTable& interfaceTexts,
                        const TranslationTable& pictureNames);

} // namespace packer
