// The texts of the interface, from <language>/<area>.txt files of `key = text` lines in which \n breaks the line.
#pragma once

#include <filesystem>

#include "package/languages.h"

namespace packer {

// A language without a folder shows English. One with a folder must have exactly the keys that English has, each with
// the same placeholders and tags.
TranslationTable ReadInterfaceTexts(const std::filesystem::path& folder);

} // namespace packer
