#pragma once

#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

// Which fonts each language is written in. Templates use the base set; variant i of any other set stands in for
// variant i of that one. The sets are authored in assets/localized_fonts.json.
class LocalizedFontsInfo {
public:
    // Font families in order of preference. Naming the second one matters for Chinese, Japanese and Korean, which draw
    // the same characters differently.
    using Font = QStringList;

    struct FontSet {
        QStringList suitableLocales;
        QList<Font> fontVariant;
    };

    LocalizedFontsInfo();

    const FontSet& BaseSet() const { return _baseSet; }
    // The base set for an empty locale; null when no set suits it.
    const FontSet* GetSetForLocale(const QString& locale) const;

private:
    FontSet _baseSet;
    FontSet _alternativeSet;
    std::vector<FontSet> _customSets;
};
