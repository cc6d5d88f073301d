// What each picture is called in every language: the CLDR's name for its emoji, unless content/names has a better one.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "package/languages.h"
#include "package/levels.h"

namespace packer {

class PictureNames {
public:
    // In `overridesFolder`, <language>.txt has `<emoji> = <name>` lines and same_as.txt has `<emoji> = <emoji>` lines.
    PictureNames(const std::filesystem::path& annotationsFolder, const std::filesystem::path& overridesFolder);

    // Throws a ContentError when the picture has no name in the language.
    std::string Of(const Level& level, const Language& language) const;

    // One row `_<subject code>` for each subject, which names it at every size.
    TranslationTable TableFor(const LevelSets& sets) const;

private:
    using BySubject = std::map<std::string, std::string>;

    std::map<std::string, BySubject> _names; // By language tag.
};

} // namespace packer
