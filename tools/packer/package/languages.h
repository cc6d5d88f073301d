// The game's languages, and the CSV form in which it reads their texts.
#pragma once

#include <array>
#include <map>
#include <string>

namespace packer {

struct Language {
    const char* tag;    // Names its files under content/.
    const char* column; // Its cell in a table's header.
    const char* cldr;   // The CLDR locale that names pictures in it.
};

// For a device's locale the game searches the header from the right, for a cell that contains the locale or that the
// locale begins with. So a regional column lists its locales, and stands to the right of the plain language, which
// takes all the others. English comes first: it is the text that the others translate.
inline constexpr auto Languages = std::to_array<Language>({
    {"en", "en", "en"},
    {"fr", "fr", "fr"},
    {"de", "de", "de"},
    {"zh-Hans", "zh", "zh"},
    {"zh-Hant", "zh_TW zh_HK zh_MO zh_Hant_TW zh_Hant_HK", "zh_Hant"},
    {"vi", "vi", "vi"},
    {"hi", "hi", "hi"},
    {"ru", "ru", "ru"},
    {"th", "th", "th"},
    {"it", "it", "it"},
    {"pt-PT", "pt", "pt_PT"},
    {"pt-BR", "pt_BR", "pt"},
    {"ja", "ja", "ja"},
    {"pl", "pl", "pl"},
    {"es", "es", "es"},
    {"ko", "ko", "ko"},
    {"ar", "ar", "ar"},
    {"tr", "tr", "tr"},
});

// By key, the text in each language.
using TranslationTable = std::map<std::string, std::array<std::string, Languages.size()>>;

std::string ToCsv(const TranslationTable& table);

} // namespace packer
