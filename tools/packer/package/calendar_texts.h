#pragma once

#include <filesystem>

#include "package/languages.h"

namespace packer {

// The daily calendar reads its texts from files of its own. Writes <language>.json for every language, with the keys
// that `englishFile` defines.
void WriteCalendarTexts(const TranslationTable& texts, const std::filesystem::path& englishFile,
                        const std::filesystem::path& folder);

} // namespace packer
