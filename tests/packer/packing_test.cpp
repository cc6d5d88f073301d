/*
 * Checks the packer by packing small content folders and reading the result with the game's own
 * reader. Pack writes the files, reads drawings, then the level lists that refer to them, then
 * texts and picture names, and hands the bytes to Open. Mistakes in the content surface as a
 * ContentError that names file and line. Translate looks a key up in the packed tables as the game
 * would for a locale.
 */
#include <QBuffer>
#include <QTemporaryDir>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/cvr_package_parser.h"
#include "content/picture_records.h"
#include "localization/csv_localisation_provider.h"
#include "package/interface_texts.h"
#include "package/main_package.h"
#include "package/one_line_package.h"
#include "package/package_writer.h"
#include "package/picture_names.h"
#include "packer_paths.h"

namespace packer {
namespace {

using Files = std::map<std::string, std::string>;

// Five rows of five cells: 10 are r, 9 are b and 6 are empty. The tests below count on these
// numbers.
const std::string Rows = "rr...\nrrb..\nrrbb.\nrrbbb\nrrbbb\n";
const std::string Fox = "picture fox 🦊\nr F07F1A solid\nb 203070\n";

// A tiny content folder, packed and read back with the game's own reader.
class Packing : public testing::Test {
protected:
    // Takes only what differs from a valid folder. Of the drawings just a.txt is read, so a test
    // cannot add a second drawing file; levels and texts are read as whole folders.
    void Pack(Files changes) {
        // merge keeps the keys that are already there, so a file from the test wins over the
        // default of the same name.
        changes.merge(Files{{"drawings/a.txt", Fox + Rows},
                            {"levels/multicolor.txt", "b:fox"},
                            {"levels/one_color/basic.txt", "b:fox"},
                            {"texts/en/a.txt", "hello = Hello, \"{0}\"\\n<o>again</o>"}});
        // Clears the files of an earlier Pack, which the tables of cases call again and again.
        std::filesystem::remove_all(_root);
        for (const auto& [name, text] : changes) WriteFile(_root / name, text);
        Drawings drawings;
        ReadDrawings(_root / "drawings/a.txt", drawings);
        const LevelSets sets = MakeLevels(ReadLevelLists(_root / "levels"), drawings);
        // Static because its sources are the same for each test: they are read once per run of the
        // program.
        static const PictureNames names(PELMORA_CLDR_ANNOTATIONS, PELMORA_CONTENT_DIR "/names");
        Open(MainPackage(sets, ReadInterfaceTexts(_root / "texts"), names.TableFor(sets)));
    }

    void Open(const std::string& bytes) {
        auto buffer = std::make_unique<QBuffer>();
        // Must come before open, as QBuffer ignores setData while it is open.
        buffer->setData(QByteArray::fromStdString(bytes));
        buffer->open(QIODevice::ReadOnly);
        ASSERT_TRUE(_package.Initialize(std::move(buffer)));
    }

    std::string Translate(const QString& locale, const QString& key) {
        // A new provider for each call, so no locale sees what another one loaded. A table missing
        // from the package throws here, at value().
        CsvLocalisationProvider provider("PMG/5/localized_data", [&](const QString& table) {
            return QString::fromUtf8(_package.ResourceBytes(table).value());
        });
        provider.LoadLocalization(locale);
        provider.Extend("PMG/5/main_content");
        return provider.GetTranslation(key).toStdString();
    }

    QTemporaryDir _folder;
    // Built from _folder, which must stay declared above it. The subfolder lets Pack delete
    // everything without removing the temporary folder itself.
    const std::filesystem::path _root = _folder.path().toStdString() + "/content";
    CVRPackageParser _package;
};

TEST_F(Packing, OneDrawingGivesBothPuzzlesAndTheirPicture) {
    Pack({});
    EXPECT_EQ(_package.CategoryCount("PMG/1/5/1"), 1u);
    const PMLevelData multicolor = DecodeLevelRecord(_package.ResourceBytes("PMG/1/5/1/1").value()).value();
    // The letter comes from the level list and the rest is the code point of the fox emoji.
    EXPECT_EQ(multicolor.Name, "b_1f98a");
    ASSERT_EQ(multicolor.Palette.size(), 3u);
    // The first two rows, rr... and rrb.., with 0 for empty, 1 for r and 2 for b.
    EXPECT_THAT(std::vector(multicolor.ColorIndexes.begin(), multicolor.ColorIndexes.begin() + 10),
                testing::ElementsAre(1, 1, 0, 0, 0, 1, 1, 2, 0, 0));

    const PMLevelData oneColor = DecodeLevelRecord(_package.ResourceBytes("PMG/1/1/1/1").value()).value();
    EXPECT_EQ(oneColor.Palette.size(), 2u);
    // The 10 cells of r; those of b count as empty here, though the picture below still shows
    // them.
    EXPECT_EQ(std::ranges::count(oneColor.ColorIndexes, 1), 10);

    const QImage picture = DecodeTextureRecord(_package.ResourceBytes("PMG/1/1/2/1").value());
    EXPECT_EQ(picture.pixel(0, 0), 0xFFF07F1A);
    EXPECT_EQ(picture.pixel(4, 4), 0xFF203070);
}

TEST_F(Packing, MistakesAreReportedWithFileAndLine) {
    const std::pair<Files, const char*> cases[] = {
        {{{"drawings/a.txt", "# A comment.\n" + Fox + "r....\n.r...\n.....\n.....\n....b\n"}},
         "a.txt:2: .*needs a guess"},
        {{{"drawings/a.txt", "picture fox 🦊\nr F07F1A solid\nb F08F2A\n" + Rows}}, "a.txt:1: .*too close"},
        {{{"drawings/a.txt", "picture fox 🦊\nr F07F1A\nb 203070\n" + Rows}}, "a.txt:1: .*no cell is solid"},
        {{{"drawings/a.txt", "picture fox 🦊\nr F07F1G\n" + Rows}}, "a.txt:2: .*RRGGBB"},
        {{{"drawings/a.txt", Fox + "rr\nrx\n"}}, "a.txt:5: .*not in the palette"},
        {{{"drawings/a.txt", Fox + "rr\nrrr\n"}}, "a.txt:5: .*a row of 3"},
        {{{"drawings/a.txt", Fox + Rows + Fox + Rows}}, "a.txt:9: .*taken at .*a.txt:1"},
        {{{"drawings/a.txt", "picture fox Ж\nr F07F1A solid\nb 203070\n" + Rows}}, "multicolor.txt:1: .*no name in en"},
        {{{"levels/multicolor.txt", "b:fox\n\nb:wolf"}}, "multicolor.txt:3: .*no drawing 'wolf'"},
        {{{"drawings/a.txt", "picture fox 🦊\nr F07F1A\nrrrrr\n.....\n.....\n.....\n....."}},
         "multicolor.txt:1: .*too few"},
        {{{"levels/multicolor.txt", "e:fox"}}, "multicolor.txt:1: .*not 10x10"},
        {{{"levels/multicolor.txt", "fox"}}, "multicolor.txt:1: .*does not start"},
        {{{"levels/multicolor.txt", "b:fox\nb:fox"}}, "multicolor.txt:2: .*comes again"},
        {{{"levels/multicolour.txt", "b:fox"}}, "multicolour.txt:1: .*no use"},
        {{{"levels/daily/small.txt", "b:fox"}, {"levels/daily/spare.txt", "b:fox"}}, "small.txt:1: .*more than 90"},
        {{{"texts/en/b.txt", "hello = Hi"}}, "b.txt:1: .*another text at .*a.txt:1"},
        {{{"texts/en/b.txt", "just words"}}, "b.txt:1: .*key = text"},
        {{{"texts/fr/a.txt", ""}}, "en/a.txt:1: .*not translated into fr"},
        {{{"texts/fr/a.txt", "hello = Salut {1} <o>encore</o>"}}, "fr/a.txt:1: .*placeholders"},
        {{{"texts/fr/a.txt", "hello = Salut {0} <o>encore"}}, "fr/a.txt:1: .*tags"},
        {{{"texts/fr/a.txt", "helo = Salut"}}, "fr/a.txt:1: .*no English text"},
        {{{"texts/pt/a.txt", ""}}, "pt/a.txt:1: .*not one of the game's languages"},
    };
    for (const auto& [files, report] : cases) {
        EXPECT_THAT([&] { Pack(files); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(report)));
    }
}

TEST(PackageWriter, RefusesTwoNamesWithOneHash) {
    PackageWriter writer;
    // These two names are chosen because their hashes are equal; changing either one would leave
    // nothing to test. The report gives the place of the second and the name of the first.
    writer.Add("PMG/2/2025/11/1/1/10", "a", {"first.txt", 1});
    EXPECT_THAT(
        [&] {
            writer.Add("PMG/2/2030/12/2/1/15", "b", {"second.txt", 7});
        },
        testing::ThrowsMessage<ContentError>(testing::ContainsRegex("second.txt:7: .*PMG/2/2025/11/1/1/10")));
}

TEST_F(Packing, TextsSurviveTheTableAndFallBackToEnglish) {
    // The key ties the text to the English one, not the file name. Only the first equals sign
    // splits the line, so the one in the text stays, and the tag and the placeholder may change
    // their order.
    Pack({{"texts/de/other.txt", "hello = <o>Hallo</o> = {0}"}});
    EXPECT_EQ(Translate("de_DE", "hello"), "<o>Hallo</o> = {0}");
    // There is no fr folder, so the English text is used. The file has a backslash and an n, which
    // come back as a line break.
    EXPECT_EQ(Translate("fr_FR", "hello"), "Hello, \"{0}\"\n<o>again</o>");
    // Picture names do not come from the texts folder, so they are French even here.
    EXPECT_EQ(Translate("fr_FR", "_1f98a"), "Renard");
    EXPECT_EQ(Translate("pt_PT", "_1f98a"), "Raposa");
}

TEST_F(Packing, UsualLocalesLandInTheirColumn) {
    Files files;
    for (const Language& language : Languages) {
        // This also replaces the default English file. If its hello were still there, each
        // language would have to translate it.
        files[fmt::format("texts/{}/a.txt", language.tag)] = fmt::format("tag = {}", language.tag);
    }
    Pack(files);
    // Regions share a column, as es_MX does with es. Chinese is split by script and Portuguese by
    // country, with pt_AO going to pt-PT. Languages that the game lacks, such as nl_NL, get
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "en_US en_GB en_IN en-CA C POSIX nl_NL uk_UA"},
        {"fr", "fr_FR fr_CA fr_CH"},
        {"de", "de_DE de_AT de"},
        {"zh-Hans", "zh_CN zh_SG zh zh-Hans zh_Hans_CN"},
        {"zh-Hant", "zh_TW zh_HK zh_MO zh-Hant zh_Hant_TW"},
        {"pt-PT", "pt_PT pt_AO"},
        {"pt-BR", "pt_BR pt-BR"},
        {"es", "es_ES es_MX es_AR"},
        {"ar", "ar_EG ar_SA"},
        {"vi", "vi_VN"},
        {"hi", "hi_IN"},
        {"ru", "ru_RU ru_UA"},
        {"th", "th_TH"},
        {"it", "it_IT it_CH"},
        {"ja", "ja_JP"},
        {"pl", "pl_PL"},
        {"ko", "ko_KR"},
        {"tr", "tr_TR"},
    };
    for (const auto& [tag, locales] : cases) {
        for (const QString& locale : QString(locales).split(' ')) {
            EXPECT_EQ(Translate(locale, "tag"), tag) << locale.toStdString();
        }
    }
}

TEST_F(Packing, AOneLineMapWeavesTheSetsAndListsItsBasicPositions) {
    WriteFile(_root / "maps.txt", "mixed 0-40 10-50 0-1 0-1 60-70");
    // The entries are left empty: the sets differ only in their names and sizes, 2, 2 and 1.
    const std::vector<LevelEntry> two(2), one(1);
    Open(OneLinePackage(_root / "maps.txt",
                        {{"one_color/basic", two}, {"one_color/easy", two}, {"one_color/expert", one}}));
    // fromHex skips the spaces, so the grouping is only for the reader.
    EXPECT_EQ(_package.ResourceBytes("PMG/mixed").value(),
              QByteArray::fromHex("02000000  04 00000000  00 00000000  04 01000000  00 01000000  05 00000000"
                                  "02000000  00000000 02000000"));
}

} // namespace
} // namespace packer
