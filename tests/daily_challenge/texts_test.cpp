/*
 * Checks how the daily challenge picks its language and its texts. The first test writes small
 * language files into the data folder, hands them to one LocalizationFileDataProvider and builds a
 * new LocalizationController for each language code asked for. The second loads the packaged
 * configuration and looks up a text in each language it lists.
 */
#include "daily_challenge/model/daily_config.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "support/log_watch.h"
#include "support/profile.h"

using namespace Corvane::DailyChallenge;

namespace {

LanguageFile File(const QString& code, const QByteArray& text) {
    const QString path = Paths::Data(code + ".json");
    EXPECT_TRUE(Files::WriteAtomically(path, text));
    return {code, path};
}

// The text is pasted into the JSON unescaped, so it must hold no quote or backslash.
LanguageFile FileSaying(const QString& code, const QByteArray& play) {
    return File(code, R"({"localizationList":[{"key":"play","value":")" + play + R"("}]})");
}

TEST(DailyTexts, AnExactCodeWinsOverAPrefixAndGapsFallBackToTheDefault) {
    const Profile profile;
    // "fr" has the key with an empty text, while "de" is not valid JSON: two different gaps.
    const LocalizationFileDataProvider files({FileSaying("en", "english"), FileSaying("pt", "portuguese"),
                                              FileSaying("ptbr", "brazilian"), FileSaying("zhtw", "traditional"),
                                              FileSaying("zh", "simplified"), FileSaying("fr", ""), File("de", "{")});
    // Each case is a code, the text expected and the number of errors logged. "pt_BR" finds ptbr
    // although pt is a prefix of it too; "pt-PT" has no file of its own and falls back to pt. An
    // unknown or empty code takes the default silently, whereas a language that is found but lacks
    // the text logs one error.
    const std::tuple<QString, QString, int> cases[] = {{"pt_BR", "brazilian", 0},
                                                       {"pt", "portuguese", 0},
                                                       {"pt-PT", "portuguese", 0},
                                                       {"zh", "simplified", 0},
                                                       {"zh_TW zh_HK", "traditional", 0},
                                                       {"en-US", "english", 0},
                                                       {"sv", "english", 0},
                                                       {"", "english", 0},
                                                       {"fr", "english", 1},
                                                       {"de", "english", 1}};
    for (const auto& [code, text, errors] : cases) {
        const LogWatch log;
        EXPECT_EQ(LocalizationController(files, {"EN", true}, code).GetValueByKey("play"), text) << code.toStdString();
        EXPECT_EQ(log.Count("[LocalizationController] Error for key : play"), errors);
    }
}

TEST(DailyTexts, EveryConfiguredLanguageIsPackaged) {
    const DailyConfig config = DailyConfig::Load("dailyConfig_MC");
    const LocalizationFileDataProvider files(config.localizationFiles);
    for (const LanguageFile& file : files.GetLanguagesList()) {
        EXPECT_NE(files.GetLocalization(file.LanguageCode).value("month_12"), "") << file.File.toStdString();
    }
    // A run of joined codes resolves to the listed code it begins with.
    EXPECT_EQ(files.ParseLanguageCode("zhtwzhhkzhmozhhanttwzhhanthk"), "zhtw");
}

} // namespace
