/*
 * Checks that a saved game survives the trip to JSON and back, and that damaged records are turned
 * down. Reading has two stages: FromJson takes the members from the text, and RestorePicture then
 * rebuilds the picture and resumes the play time. Most tests start from NewRecord and change its
 * stored text through Stored.
 */
#include "picture/picture_progress_data.h"

#include "support/test_engine.h"

namespace {

constexpr Color32 Navy{0x1A, 0x2B, 0x6C};

class SavedGame : public testing::Test {
protected:
    // A 3 by 2 picture with navy cells at the top left and the bottom right.
    static PictureProgressData NewRecord() {
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixelColor(0, 0, Navy.ToQColor());
        image.setPixelColor(2, 1, Navy.ToQColor());
        auto picture = std::make_shared<PictureData>(image, "e_dots");
        picture->NameLocalized = "Dots";
        picture->Multicolor = true;
        PictureProgressData record(picture);
        // Three characters a row, each row closed by a slash, to match the 3 by 2 picture.
        record.statesMap = "*../x.:/";
        return record;
    }
    // The record as it reads back once `changes` have been made to its stored text.
    static PictureProgressData Stored(const Json& changes = Json::object()) {
        Json stored = ParseJson(NewRecord().ToJson()).value();
        // A merge patch removes members given as null and goes into nested objects, so {"size":
        // {"x": 0}} leaves y at 2.
        stored.merge_patch(changes);
        return PictureProgressData::FromJson(ToJsonText(stored)).value();
    }

    TestEngine engine;
};

} // namespace

TEST_F(SavedGame, IsStoredWithItsMembersInOrderAndReadsBackTheSame) {
    PictureProgressData record = NewRecord();
    record.liveBalance = 1;
    record.hintBalance = 2;
    record.gameMode = 1;
    record.gameBonusLives = 4;
    record.livesRestored = 5;
    record.hintsUsed = 6;
    record.bonusLivesUsed = 7;
    record.Stats.Set(LevelState::IsNoSolutionShown);
    // Marks are stored column by column, at x * height + y: {1, 0} is character 2 and {2, 1} is
    // character 5, hence "001001".
    record.SetCursorMark({1, 0}, true);
    record.SetCursorMark({2, 1}, true);
    record.SetCursorMark({3, 0}, true); // outside the board
    const QString text = record.ToJson();
    // The image text depends on the PNG encoder, so it is swapped for a fixed word before
    // comparing.
    EXPECT_EQ(QString(text).replace(record.colorsData, "PNG"),
              R"({"id":"e_dots","nameLocalized":"Dots","size":{"x":3,"y":2},"statesMap":"*../x.:/","colorsData":"PNG",)"
              R"("alphaData":"[0,1,1,1,1,0]+3\n0=1A2B6C\n1=FFFFFF\n","liveBalance":1,"hintBalance":2,"gameMode":1,)"
              R"("gameBonusLives":4,"livesRestored":5,"hintsUsed":6,"bonusLivesUsed":7,"Stats":{"_data":8},)"
              R"("_markedByCursor":"001001","levelDuration":0,"_isMulticolor":1})");

    PictureProgressData read = PictureProgressData::FromJson(text).value();
    ASSERT_TRUE(read.RestorePicture());
    EXPECT_EQ(read.ToJson(), text);
    EXPECT_EQ(read.MarkedByCursorCount(), 2);
    EXPECT_EQ(read.Picture()->cells, record.Picture()->cells);
    EXPECT_EQ(read.Picture()->texFrom, record.Picture()->texFrom);
    EXPECT_EQ(read.Picture()->NameLocalized, "Dots");
}

TEST_F(SavedGame, ThePlayTimeResumesFromTheStoredSecondsAndRoundsHalvesToEven) {
    PictureProgressData record = Stored({{"levelDuration", 40}});
    // These 5 seconds pass before the restore and must not count; only the 2 after it are added to
    // the stored 40.
    engine.player.Wait(5);
    record.RestorePicture();
    engine.player.Wait(2);
    EXPECT_NEAR(record.LevelDuration(), 42, 0.05);

    // Rounding halves upwards would give 13 for the first pair. ToJson itself updates
    // levelDuration, which is why its result is not used.
    for (const auto& [played, stored] : {std::pair(12.5F, 12), std::pair(13.5F, 14)}) {
        record.SetLevelDuration(played);
        record.ToJson();
        EXPECT_EQ(record.levelDuration, stored);
    }
}

TEST_F(SavedGame, APaintedCellIsSolidOnlyWhereThePaletteSaysSo) {
    // Cell 1 is marked 1 but white in the palette, so it is not solid; cell 5 is navy and solid
    // whatever its mark.
    PictureProgressData record = Stored({{"statesMap", "11./..-/"}});
    ASSERT_TRUE(record.RestorePicture());
    EXPECT_EQ(record.Picture()->cells, (std::vector<bool>{true, false, false, false, false, true}));
}

TEST_F(SavedGame, WithoutAPaletteThePictureIsBlackAndWhite) {
    // With no palette the marks decide: * and : become black, while 1, x, the dot and the cell
    // missing from the short second row become white. A line break separates rows as a slash does.
    PictureProgressData record = Stored({{"alphaData", nullptr}, {"Stats", nullptr}, {"statesMap", "*.1\nx:"}});
    ASSERT_TRUE(record.RestorePicture());
    EXPECT_EQ(record.Picture()->textureData.ToString(), "[0,1,1,1,0,1]+3\n0=000000\n1=FFFFFF\n");
}

TEST_F(SavedGame, ARecordThatDescribesNoPictureFailsToRestore) {
    // Some of these pass a careless check: -3 times -2 is still 6 cells, [0,0,0,0,0,0]+2 has the
    // right count but the wrong width, and the last one uses key 1 without giving it a colour.
    const char* damages[] = {
        R"({"size": {"x": -3, "y": -2}})",
        R"({"size": {"x": 0}, "alphaData": ""})",
        R"({"size": {"x": 65536, "y": 1e300}, "alphaData": ""})",
        R"({"size": "3x2"})",
        R"({"colorsData": " "})",
        R"({"colorsData": "bm90IGEgcGljdHVyZQ=="})",
        R"({"alphaData": "[0,1"})",
        R"({"alphaData": "[0,0,0]+3\n0=000000"})",
        R"({"alphaData": "[0,0,0,0,0,0]+2\n0=000000"})",
        R"({"alphaData": "[0,0,0,0,0,1]+3\n0=000000"})",
    };
    for (const char* damage : damages) {
        // Stored throws if FromJson refuses the text, so each damage must get past reading and
        // fail only in the restore.
        PictureProgressData record = Stored(Json::parse(damage));
        EXPECT_FALSE(record.RestorePicture()) << damage;
        EXPECT_FALSE(record.Picture());
    }
    // These are not JSON objects and fail already in FromJson.
    for (const char* text : {"", "[]", "12", "e_dots,3,2,*../x.:/"})
        EXPECT_FALSE(PictureProgressData::FromJson(text)) << text;
}
