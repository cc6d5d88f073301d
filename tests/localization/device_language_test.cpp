/*
 * Starts a fresh game for each of several LANG values and checks which translation and which font
 * come out. The variable is set before the game is built, and the test waits until the
 * translations are loaded before it asks for any. One profile serves all the runs.
 */
#include "engine/items/rich_text.h"
#include "localization/localization_manager.h"
#include "playtest/playtest.h"
#include "support/profile.h"

// From the environment, through the host and the real package's headings, to a picture's name and the font for it.
TEST(DeviceLanguage, TheUsualValuesOfLangPickTheRightColumnAndFont) {
    // The region decides for Chinese and Portuguese but not for French, where fr_CA takes the
    // common column. C, POSIX, an empty value and a language without a column, such as nl_NL, end
    // at English.
    const struct {
        const char* lang;
        const char* noodles;
        const char* font = "Noto Sans";
    } cases[] = {
        {"en_US.UTF-8", "noodles"},
        {"en_GB.UTF-8", "noodles"},
        {"C", "noodles"},
        {"C.UTF-8", "noodles"},
        {"POSIX", "noodles"},
        {"", "noodles"},
        {"nl_NL.UTF-8", "noodles"},
        {"fr_CA.UTF-8", "nouilles"},
        {"de_DE@euro", "Nudelsuppe"},
        {"zh_CN.UTF-8", "面条", "Noto Sans CJK SC"},
        {"zh_SG.UTF-8", "面条", "Noto Sans CJK SC"},
        {"zh_TW.UTF-8", "湯麵", "Noto Sans CJK TC"},
        {"zh_HK.UTF-8", "湯麵", "Noto Sans CJK TC"},
        {"vi_VN", "bát mì"},
        {"hi_IN", "नूडल्स", "Noto Sans Devanagari"},
        {"ru_RU.UTF-8", "лапша"},
        {"th_TH.UTF-8", "ก๋วยเตี๋ยว", "Noto Sans Thai"},
        {"it_CH.UTF-8", "ramen"},
        {"pt_PT.UTF-8", "sopa de massa"},
        {"pt_BR.UTF-8", "lámen"},
        {"ja_JP.UTF-8", "ラーメン", "Noto Sans CJK JP"},
        {"pl_PL.UTF-8", "zupa z makaronem"},
        {"es_MX.UTF-8", "fideos"},
        {"ko_KR.UTF-8", "국수", "Noto Sans CJK KR"},
        {"ar_EG.UTF-8", "نودلز", "Noto Sans Arabic"},
        {"tr_TR.UTF-8", "erişte"},
    };
    const Profile profile;
    for (const auto& [lang, noodles, font] : cases) {
        SCOPED_TRACE(lang);
        qputenv("LANG", lang);
        Playtest game;
        ASSERT_TRUE(game.WaitUntil(LocalizationManager::IsInited));
        // Both sides are lowered, so capitals in the package do not matter.
        EXPECT_EQ(LocalizationManager::GetTranslationForContent("h_1f35c").toLower(), QString(noodles).toLower());
        RichText label;
        LocalizationManager::UpdateFontIfNeeded(&label);
        // The label may list other families too, so the font only has to be among them.
        EXPECT_THAT(label.FontFamilies(), testing::Contains(font));
    }
}
