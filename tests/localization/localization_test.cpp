/*
 * Checks how a language code picks a CSV column, how tables are loaded and merged, and how labels
 * turn keys into text and fonts. The first two tests use the provider directly. The others share
 * an engine and a small built package, whose tables are there only after the first frame, so a
 * language must be chosen before that frame.
 */
#include "localization/localized_rich_text.h"
#include "support/package_builder.h"
#include "support/test_content.h"
#include "support/test_engine.h"

TEST(LocaleColumn, TheClosestHeadingWinsAndEnglishIsTheLastResort) {
    // Case and the kind of dash do not count, so pt-BR finds PT_br. One heading may list several
    // codes, and the exact de_AT in column 3 beats the plain de in column 1. Column 0 holds the
    // keys and is not chosen even if its heading matches, which leaves -1 in the last case.
    const struct {
        const char* code;
        QStringList header;
        int column;
    } cases[] = {
        {"pt-BR", {"key", "PT_br", "pt"}, 1},
        {"de_AT", {"key", "de", "en", "de_AT de_CH", " "}, 3},
        {"fr-FR", {"key", "comment", "en-US", "fr-FR", "de"}, 3},
        {"xx", {"key", "en-US", "en-CA", "fr"}, 2},
        {"xx", {"key", "fr", " en-US", "en-GB"}, 2},
        {"en", {"en", "fr", ""}, -1},
    };
    for (const auto& [code, header, column] : cases)
        EXPECT_EQ(CsvLocalisationProvider::FindSuitableLocale(code, header), column) << code;
}

TEST(CsvLocalisationProvider, SkipsBlankRowsAndKeepsMergedTablesThroughAReload) {
    // The title line before the headings is passed over. Keys are trimmed but values are not, so "
    // play " becomes "play" while "Spielen " keeps its space. Of two rows for win the later one
    // counts, and a row whose German cell is blank or absent gives no entry.
    const QHash<QString, QString> tables = {
        {"main",
         "A title line\nkey,en,de\n play ,Play,Spielen \nblank,Blank, \nshort,Short\nwin,Won,Alt\nwin,Won,Sieg\n"},
        {"event", "key,de,en\nwin,Schneesieg,Snowy win\n"},
    };
    // The provider reads the tables through this reference, so they must outlive it.
    CsvLocalisationProvider provider("main", [&](const QString& name) { return tables.value(name); });
    // There is nothing to merge into before the first load.
    EXPECT_FALSE(provider.Extend("event"));

    provider.LoadLocalization("de_DE");
    EXPECT_EQ(provider.GetTranslation("play"), "Spielen ");
    EXPECT_EQ(provider.GetTranslation("win"), "Sieg");
    // A key without an entry is answered by the key itself.
    EXPECT_EQ(provider.GetTranslation("blank"), "blank");
    EXPECT_FALSE(provider.HasKey("short"));
    EXPECT_TRUE(provider.Extend("event"));
    // A table that is already merged is refused the second time.
    EXPECT_FALSE(provider.Extend("event"));
    EXPECT_EQ(provider.GetTranslation("win"), "Schneesieg");

    provider.LoadLocalization("en");
    // The reload takes the event table along, otherwise this would be the main table's "Won".
    EXPECT_EQ(provider.GetTranslation("win"), "Snowy win");
    EXPECT_EQ(provider.LocalizationId(), "de");
}

namespace {

// The first frame opens the package and loads the translations.
class Localization : public testing::Test {
protected:
    // The properties are pasted into the QML source as they are, so callers part them with
    // semicolons and put strings in single quotes.
    LocalizedRichText* Label(const QByteArray& properties) {
        return engine.Show<LocalizedRichText>("import Pelmora.Localization; LocalizedRichText {" + properties + "}");
    }

    TestEngine engine;
    TestContent content{
        TestContent::ShippedWith(PackageBuilder()
                                     .Add(LocalizationManager::LocalizationResource,
                                          "key,en,tr,ja\nhint,<o>Hint</o> <sprite name=bulb>,<o>ipucu</o> <sprite "
                                          "name=bulb>\nplay,Play,Oyna,遊ぶ")
                                     .Add(LocalizationManager::LocalizationContent,
                                          "key,en\n15x15_cat,Big cat\n_cat,Cat\nb_cat,Kitten\n_dog,Dog")
                                     .Build())};
};

} // namespace

TEST_F(Localization, APictureBorrowsTheNameOfItsSubject) {
    EXPECT_EQ(LocalizationManager::GetTranslationForContent("b_cat"), "b_cat");
    engine.player.Frame();
    // b_cat has a row of its own. 5x5_cat takes the name of 15x15_cat before that of _cat, and
    // h_dog_2 reaches _dog without its prefix and number. With no match, the id comes back
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"b_cat", "Kitten"}, {"5x5_cat", "Big cat"}, {"h_dog_2", "Dog"}, {"h_eel", "h_eel"}, {"dog", "dog"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(LocalizationManager::GetTranslationForContent(id), name);
}

TEST_F(Localization, ALabelMadeBeforeTheTablesLoadGetsItsTextAndFont) {
    content.language = "ja_JP";
    const auto* label = Label("key: 'play'");
    const auto* keyless = Label("text: '12'");
    engine.player.Frame();
    EXPECT_EQ(label->Text(), QString("遊ぶ"));
    EXPECT_EQ(keyless->Text(), "12");
    // The third label is made after loading and must end with the same fonts as the two made
    // before. The cast gives the three pointers one type, which the braced list needs.
    for (const RichText* text : {label, keyless, static_cast<const LocalizedRichText*>(Label(""))})
        EXPECT_EQ(text->FontFamilies(), (QStringList{"Inter", "Noto Sans CJK JP"}));
}

TEST_F(Localization, AHiddenLabelCatchesUpWhenItIsShown) {
    engine.player.Frame();
    auto* panel = engine.Show("Item { visible: false }");
    auto* label = Label("text: 'before'");
    label->setParentItem(panel);
    // While an ancestor is hidden the new key is only remembered; the text is replaced when the
    // panel appears.
    LocalizedExtension::SetLocalizationKey(label, "play");
    EXPECT_EQ(label->Text(), "before");
    panel->setVisible(true);
    EXPECT_EQ(label->Text(), "Play");
}

TEST_F(Localization, UpperCaseFollowsTheLanguageAndSparesTags) {
    content.language = "tr_TR";
    engine.player.Frame();
    // Turkish turns i into the dotted İ. The sprite's name must stay in lower case, since it is
    // part of a tag and not text to read.
    EXPECT_EQ(Label("key: 'hint'; taggedText: true; setToUpper: true")->Text(),
              QString("<color=#FE995C>İPUCU</color> <sprite name=bulb>"));
}

TEST_F(Localization, OnlyALabelThatMayShrinkFitsANarrowBox) {
    engine.player.Frame();
    // The same text and width in both lines, so only the permission to shrink makes the
    // difference.
    EXPECT_TRUE(Label("key: 'play'; width: 70")->Overflows());
    EXPECT_FALSE(Label("key: 'play'; width: 70; allowBecameBestFit: true")->Overflows());
}
