/*
 * Pins down how the game state moves through levels and what it keeps between runs. Tests pick a
 * difficulty, then act through the shared game object and read back its answers, the entry of one
 * difficulty or the stored keys. The fixture starts each test on packages of ten levels per
 * category, whose names, such as "m1", tell which level was given. Restart builds the app anew, so
 * what a test expects after it has to come through storage. A package written during a test takes
 * effect at the next Restart.
 */
#include "picture/picture_data.h"
#include "state/state_fixture.h"

namespace {

using enum Difficulty;
using ProgressTest = StateTest;

// Holds the last saved game and its progress in memory for reading back. The picture is a null
// pointer, so a test with this level has to keep off paths that need one.
class FakeEventLevel : public IEventLevel {
public:
    std::shared_ptr<PictureData> PictureInfo() const override { return {}; }
    float Progress() const override { return _progress; }
    QString GetSavedGame() const override { return _text; }
    void SetSavedGame(const QString& text, float progress) override {
        _text = text;
        _progress = progress;
    }
    void ResetCurrentProgress() override {}
    QString TitleKey() const override { return {}; }
    QString EventScreenName() const override { return {}; }
    void OnOpened() override {}

private:
    QString _text;
    float _progress = 0;
};

TEST_F(ProgressTest, ProgressWrapsExceptInTheOneLineSequence) {
    const struct {
        Difficulty difficulty;
        // Hard has ten levels: -1 becomes 9 and 13 becomes 3, but -25 becomes 0, not the 5 of a
        // full modulo. The one-line sequence has no laps: -1 stops at 0, and 500 stays although
        // the fixture has only twelve maps.
        int set, stored;
    } cases[] = {{hard, 4, 4}, {hard, -1, 9}, {hard, 13, 3}, {hard, -25, 0}, {one_line, -1, 0}, {one_line, 500, 500}};
    for (const auto& [difficulty, set, stored] : cases) {
        Game().CurrentDifficulty = difficulty;
        Game().SetProgress(set);
        EXPECT_EQ(Game().Progress(), stored) << set;
    }
    // This is what the last case left behind, so another one_line case after it would change the
    // number.
    EXPECT_EQ(Game().customParams.GetValue("currentlvloneline"), 500);
    EXPECT_TRUE(Entry(unknown).IsOneLine());
    // The addresses are compared because both values must share one object, not hold equal copies.
    EXPECT_EQ(&Entry(hard_old), &Entry(hard));
}

TEST_F(ProgressTest, FinishedContentResumesAtTheFirstNewLevelButNotOnARestart) {
    Game().CurrentDifficulty = medium;
    // Ten is one past the last level, so the lap ends: the finish is reported once and the next
    // picture is m0 again.
    Game().SetProgress(LevelCount);
    EXPECT_EQ(profile.Events("g_content_finish").size(), 1);
    EXPECT_EQ(Entry(medium).PassedLevelsCount(), LevelCount);
    EXPECT_EQ(Game().GetNextPicture()->Id(), "m0");
    // Moves progress from 0 to 1 on the second lap, so m1 is the level in play when the new
    // content arrives.
    Win();

    InstallLevels(LevelCount + 2);
    Restart();
    Game().CurrentDifficulty = medium;
    Game().PrepareForRestart();
    // The order of these two equal calls matters. The first after PrepareForRestart repeats the
    // level in play, m1; the second goes on to m10, the first of the two added levels.
    EXPECT_EQ(Game().GetNextPicture()->Id(), "m1");
    EXPECT_EQ(Game().GetNextPicture()->Id(), "m10");
    EXPECT_EQ(Entry(medium).PassedLevelsCount(), LevelCount + 1);
    EXPECT_EQ(profile.Events("g_content_updated").size(), 1);
}

TEST_F(ProgressTest, FinishingTheBasicLevelsEndsThemInsteadOfWrapping) {
    Game().CurrentDifficulty = basic;
    // Without this, the HasBasics check below could pass on a game that had no basic levels to
    // begin with.
    ASSERT_TRUE(Game().HasBasics());
    Game().SetProgress(LevelCount);
    EXPECT_TRUE(Game().IsBasicFinished());
    EXPECT_FALSE(Game().HasBasics());
    EXPECT_EQ(Game().TutorialProgress(), QPoint(2, 0));
    EXPECT_TRUE(profile.Events("g_content_finish").empty());
}

TEST_F(ProgressTest, LaterMulticolorLapsLeaveOutTheBasicLevelsAndKeepCounting) {
    Game().CurrentDifficulty = multicolor;
    const auto first = Game().GetNextPicture();
    EXPECT_TRUE(first->Multicolor);
    EXPECT_EQ(first->Crosses, 0.5F) << "an easy picture starts with the easy share of crosses";

    for (int level = 0; level < LevelCount; ++level) Win();
    // Levels 0 to 2 of the ten are basic, so later laps run over the seven from h_3 to h_9. Level
    // 10 is the first of them; level 18 is 8 past the first lap, and 8 modulo 7 is 1, which gives
    // h_4.
    EXPECT_EQ(Game().GetNextPicture()->Id(), "h_3");
    EXPECT_EQ(Entry(multicolor).PassedLevelsCount(), LevelCount);
    EXPECT_EQ(Entry(multicolor).Level(10)->Id(), "h_3");
    EXPECT_EQ(Entry(multicolor).Level(18)->Id(), "h_4");
}

TEST_F(ProgressTest, MulticolorCyclesWhenEveryLevelIsBasicAndSurvivesHavingNone) {
    // All four levels are basic, so leaving them out would leave nothing to cycle through. The
    // whole list repeats instead: level 5 is 5 modulo 4, e_1.
    InstallLevels(4, 4);
    Restart();
    EXPECT_EQ(Entry(multicolor).Level(5)->Id(), "e_1");

    // A readable package without a single level category: the next picture must still be an object
    // that can be asked whether it is empty, not a null pointer.
    WriteDataFile(PMDataLoader::PackName, PackageBuilder().Add("other", "bytes").Build());
    Restart();
    Game().CurrentDifficulty = multicolor;
    EXPECT_TRUE(Game().GetNextPicture()->IsEmpty());
}

TEST_F(ProgressTest, TheSingleLineOfEarlyVersionsIsSharedOutOnce) {
    // Stored progress without this key is taken as that of an early version, and the restart
    // converts it. Medium's 50 lies beyond the ten levels and ends at the last, 9.
    Game().customParams.RemoveKey("content_mode");
    Game().customParams.SetValue("currentlvl", 9);
    Game().customParams.SetValue("currentlvlMed", 50);
    Game().customParams.SetValue("startedgamelast", 3);
    Restart();
    EXPECT_EQ(Entry(easy).Progress(), 4);
    EXPECT_EQ(Entry(medium).Progress(), LevelCount - 1);
    EXPECT_EQ(Game().GameToContinue(), hard);

    // Differs from the 4 of the conversion, so that a second conversion at the next restart would
    // show.
    Entry(easy).SetProgress(1);
    Restart();
    EXPECT_EQ(Entry(easy).Progress(), 1);
}

TEST_F(ProgressTest, AGameToContinueOfTheOldHardIsStoredAsHardAndEveryOtherStaysAsItWas) {
    Game().CurrentDifficulty = hard;
    Game().SaveGameProgress("board", 0);
    // The old hard has to come last: the check after the loop continues the game that this final
    // round leaves stored.
    for (const Difficulty stored : {easy, medium, expert, multicolor, one_line, hard, hard_old}) {
        Game().customParams.SetValue("startedgamelast", static_cast<int>(stored));
        Restart();
        const Difficulty expected = stored == hard_old ? hard : stored;
        // Reads the stored key itself, since GameToContinue alone could hide an old value that is
        // translated at each reading.
        EXPECT_EQ(Prefs::Instance().GetInt("__td_param_startedgamelast"), static_cast<int>(expected))
            << static_cast<int>(stored);
        EXPECT_EQ(Game().GameToContinue(), expected) << static_cast<int>(stored);
    }
    Game().CurrentDifficulty = hard;
    EXPECT_TRUE(Game().CanContinueGame()) << "the old hard game goes on";
}

TEST_F(ProgressTest, ASavedGameOutlivesTheRunUntilItsDifficultyIsChosenAfresh) {
    Game().CurrentDifficulty = medium;
    Game().SaveGameProgress("board", 0);
    // Stored after the medium board, yet a basic lesson does not become the game to continue.
    Game().SetStartedGame("lesson", basic);
    Restart();
    EXPECT_EQ(Prefs::Instance().GetString("__td_param_startedgame_10x10M"), "board");
    EXPECT_EQ(Prefs::Instance().GetInt("__td_param_startedgame_10x10M_v"), 13);
    EXPECT_EQ(Game().GameToContinue(), medium);

    Game().SetGameDifficulty(basic);
    EXPECT_TRUE(Game().ShouldResumeBasic());
    Game().PrepareForRestart();
    EXPECT_TRUE(Game().HasStartedGame(basic));
    // Choosing a difficulty through this call gives up its saved board, whereas assigning
    // CurrentDifficulty, as the test above does, leaves it to be continued.
    Game().SetGameDifficulty(medium);
    EXPECT_FALSE(Game().CanContinueGame());
}

TEST_F(ProgressTest, PracticeSharesTheMulticolorSlotOnlyAtTheSameLevel) {
    const struct {
        bool isPractice;
        int practiceLevel;
        // The regular level is 5 throughout. Practice at 3 is another level, so a save fills only
        // the slot of its own mode; practice at 5 is the same level, and a save from either mode
        // fills both.
        QString regularSlot, practiceSlot;
    } cases[] = {{true, 3, "", "new"}, {true, 5, "new", "new"}, {false, 5, "new", "new"}, {false, 3, "new", ""}};
    Game().CurrentDifficulty = multicolor;
    Entry(multicolor).SetProgress(5);
    for (const auto& [isPractice, practiceLevel, regularSlot, practiceSlot] : cases) {
        // Both slots are emptied for each case, or the "new" of an earlier one would stand where
        // an empty slot is expected.
        Game().customParams.RemoveKey("startedgame_Multicolor");
        Game().customParams.RemoveKey("startedgame_Multicolor_multicolor_basic");
        Game().IsMulticolorBasic = isPractice;
        Game().SetMulticolorBasicProgress(practiceLevel);
        Game().SaveGameProgress("new", 0);
        EXPECT_EQ(Game().customParams.GetText("startedgame_Multicolor"), regularSlot);
        EXPECT_EQ(Game().customParams.GetText("startedgame_Multicolor_multicolor_basic"), practiceSlot);
    }
}

TEST_F(ProgressTest, PracticeNeverSetsTheRealProgressBack) {
    Game().CurrentDifficulty = multicolor;
    Game().IsMulticolorBasic = true;
    Entry(multicolor).SetProgress(2);
    // Practice keeps a progress of its own, and the real one only follows it upwards: 1 leaves the
    // real 2 alone, while 3 raises it to 3.
    Game().SetProgress(1);
    EXPECT_EQ(Game().Progress(), 1);
    EXPECT_EQ(Entry(multicolor).Progress(), 2);
    Game().SetProgress(3);
    EXPECT_EQ(Entry(multicolor).Progress(), 3);
}

TEST_F(ProgressTest, AnEventGameIsSavedWithItsEventOnly) {
    Game().CurrentDifficulty = basic;
    Game().SaveGameProgress("regular", 0);
    // From here on saves go to the event, and the game no longer counts as basic although that
    // difficulty is still selected. The regular save made before must remain untouched.
    Game().EventLevelData = std::make_shared<FakeEventLevel>();
    Game().SaveGameProgress("event", 0.25F);
    EXPECT_FALSE(Game().IsBasic());
    EXPECT_EQ(Game().EventLevelData->GetSavedGame(), "event");
    EXPECT_EQ(Game().EventLevelData->Progress(), 0.25F);
    EXPECT_EQ(Game().StartedGameData(), "regular");
}

} // namespace
