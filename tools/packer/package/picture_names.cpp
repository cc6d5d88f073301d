/*
 * Builds, for each language, a map from subject code to picture name, and answers lookups from it.
 * The constructor layers its sources: overrides go in first, CLDR names fill the gaps, and the
 * same_as aliases come last. As merge keeps keys that already exist, the order of these steps
 * decides which name wins. A missing name becomes an error at lookup, so gaps do no harm for
 * pictures that no level uses.
 */
#include "package/picture_names.h"

#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <fmt/format.h>

namespace packer {
namespace {

using BySubject = std::map<std::string, std::string>;

BySubject ReadAnnotations(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw ContentError({path}, "cannot read the CLDR annotations");
    BySubject names;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // The text-to-speech annotation is the name; the others are search words.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.attributes().value("type") != u"tts") continue;
        // Must come before readElementText, which moves the reader past this element's attributes.
        const std::string subject = SubjectCode(xml.attributes().value("cp").toString().toStdString());
        // Three arrows are the CLDR's mark for a name inherited from the parent locale. Leaving
        // the subject out lets a later merge supply it, as pt.xml does for pt_PT.
        if (const QString name = xml.readElementText(); name != u"↑↑↑") names[subject] = name.toStdString();
    }
    // An error also ends the loop above, so without this check a broken file would pass as a short
    // one.
    if (xml.hasError()) throw ContentError({path, int(xml.lineNumber())}, xml.errorString().toStdString());
    return names;
}

BySubject ReadOverrides(const std::filesystem::path& file) {
    Definitions lines;
    if (exists(file)) ReadDefinitions(file, lines);
    BySubject overrides;
    for (const auto& [emoji, line] : lines) overrides[SubjectCode(emoji)] = line.text;
    return overrides;
}

std::string Capitalised(const std::string& name, const Language& language) {
    const QString text = QString::fromStdString(name);
    // Raises the first letter alone, by the language's own rules: Turkish, for one, turns i into
    // İ.
    return (QLocale(language.cldr).toUpper(text.left(1)) + text.mid(1)).toStdString();
}

} // namespace

PictureNames::PictureNames(const std::filesystem::path& annotationsFolder,
                           const std::filesystem::path& overridesFolder) {
    const BySubject sameAs = ReadOverrides(overridesFolder / "same_as.txt");
    for (const Language& language : Languages) {
        BySubject& names = _names[language.tag] = ReadOverrides(overridesFolder / fmt::format("{}.txt", language.tag));
        names.merge(ReadAnnotations(annotationsFolder / fmt::format("{}.xml", language.cldr)));
        // The CLDR lists for Portugal only what differs from Brazil.
        if (language.cldr == std::string_view("pt_PT")) names.merge(ReadAnnotations(annotationsFolder / "pt.xml"));
        // An alias replaces even an override. If its target has no name, an empty one is stored,
        // which Of reports as missing.
        for (const auto& [subject, emoji] : sameAs) names[subject] = names[SubjectCode(emoji)];
    }
}

std::string PictureNames::Of(const Level& level, const Language& language) const {
    const BySubject& names = _names.at(language.tag);
    const auto name = names.find(SubjectCode(level.emoji));
    if (name == names.end() || name->second.empty()) {
        throw ContentError(level.entry.place, fmt::format("'{}' has no name in {}", level.emoji, language.tag));
    }
    return Capitalised(name->second, language);
}

TranslationTable PictureNames::TableFor(const LevelSets& sets) const {
    TranslationTable table;
    for (const auto& [name, levels] : sets) {
        for (const Level& level : levels) {
            const auto [row, isNew] = table.try_emplace("_" + SubjectCode(level.emoji));
            // A subject seen before keeps its row, so its names are looked up once, and column i
            // belongs to Languages[i].
            for (size_t i = 0; isNew && i < Languages.size(); ++i) row->second[i] = Of(level, Languages[i]);
        }
    }
    return table;
}

} // namespace packer
