/*
 * Reads the font sets from a built-in JSON file in the constructor and picks one for a locale: the
 * first custom set that suits, else the alternative set. The pointers handed out lead into this
 * object, so they last only as long as it does.
 */
#include "localization/localized_fonts_info.h"

#include "base/json.h"
#include "engine/io/files.h"

namespace {

QStringList ReadTexts(const Json& array) {
    QStringList texts;
    for (const Json& text : array) texts.append(text.get<QString>());
    return texts;
}

LocalizedFontsInfo::FontSet ReadSet(const Json& object) {
    LocalizedFontsInfo::FontSet set;
    set.suitableLocales = ReadTexts(JsonMember<Json>(object, "suitableLocales"));
    // This member is required: at() throws without it.
    for (const Json& font : object.at("fontVariant")) set.fontVariant.append(ReadTexts(font));
    return set;
}

} // namespace

LocalizedFontsInfo::LocalizedFontsInfo() {
    const Json authored = ParseJson(Files::Read(":/assets/localized_fonts.json").value()).value();
    _baseSet = ReadSet(authored.at("baseSet"));
    _alternativeSet = ReadSet(authored.at("alternativeSet"));
    for (const Json& set : authored.at("customSets")) _customSets.push_back(ReadSet(set));
}

const LocalizedFontsInfo::FontSet* LocalizedFontsInfo::GetSetForLocale(const QString& locale) const {
    if (locale.isEmpty()) return &_baseSet;
    for (const FontSet& set : _customSets) {
        // A set suits when one of its entries contains the locale: "zh" finds a set listing
        // "zh_CN", but "zh_CN" does not find one listing only "zh".
        if (!set.suitableLocales.filter(locale.trimmed(), Qt::CaseInsensitive).isEmpty()) return &set;
    }
    // The alternative set must cover each base variant, because labels swap fonts by index.
    return _alternativeSet.fontVariant.size() >= _baseSet.fontVariant.size() ? &_alternativeSet : nullptr;
}
