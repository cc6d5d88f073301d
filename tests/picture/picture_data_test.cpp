/*
 * Pins down how a picture's colours are keyed, written as text and read back, and how a picture
 * made from a level derives its solid cells, colours, clues and difficulty. TextureData holds one
 * colour key a cell, row by row, and its text is the list of keys, the width and one palette line
 * a key.
 */
#include "picture/picture_data.h"

#include <gtest/gtest.h>

namespace {

constexpr Color32 White = Color32::White;
constexpr Color32 Red{200, 0, 0};
constexpr Color32 Navy{0x1A, 0x2B, 0x6C};

PictureData FromLevel(int width, std::vector<Color32> palette, std::vector<std::uint8_t> indexes) {
    // The number of indexes must be a multiple of the width: 6 indexes at width 3 make 2 rows.
    const int height = static_cast<int>(indexes.size()) / width;
    return {PMLevelData{width, height, palette, indexes, "10x10.h7 "}, QImage(width, height, QImage::Format_RGB32)};
}

} // namespace

TEST(TextureData, SimilarColoursShareTheFirstOnesKey) {
    TextureData texture(2, 2);
    texture.Set(0, White);
    texture.Set(1, {230, 230, 230, 0}); // just similar; alpha plays no part
    // At 230 each channel is 25 below white and still shares its key; one step further in a single
    // channel makes a new one.
    texture.Set(2, {229, 230, 230});
    texture.Set(3, Navy);
    texture.Set(4, Red); // outside the picture
    EXPECT_EQ(texture.ToString(), "[0,0,1,2]+2\n0=FFFFFF\n1=E5E6E6\n2=1A2B6C\n");
    EXPECT_EQ(texture.At(1, 1), Navy);
    EXPECT_EQ(texture.At(-1), Color32::Black);
    EXPECT_EQ(texture.GetColorIndex(Navy), 2);
    // Lookup is exact: one step of blue away from a stored colour finds nothing, although Set
    // would merge a colour that near.
    EXPECT_EQ(texture.GetColorIndex({0x1A, 0x2B, 0x6D}), -1);
    EXPECT_EQ(texture.GetColor(7), (Color32{0, 0, 0, 0}));
}

TEST(TextureData, ReadsThePaletteTextSkippingUnreadableEntries) {
    // Lower-case hex is read, and F008 is shorthand for FF000088. The key x and the colour purple
    // cost only their own lines.
    const auto texture = TextureData::CreateFromString("[5,0]+2\n\n5=1a2b6c\nx=FF0000\n1=purple\n0=F008\n");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->AllColors(), (std::vector<Color32>{Navy, {255, 0, 0, 0x88}}));
    EXPECT_EQ(texture->At(0), Navy);

    for (const char* malformed :
         {"", "\n", "[0]", "[0]+", "{}+1", "[0.5]+1", "[4294967296]+1", "[0]+1\n0=", "[0]+1\n0=FFFFFF\n0=000000"})
        EXPECT_FALSE(TextureData::CreateFromString(malformed)) << malformed;
}

TEST(PictureData, ALevelWithThreeColoursIsMulticolourAndOffersThemInItsOwnOrder) {
    // White is the empty colour wherever it stands in the palette. Red comes first in AlphaColors
    // as it does in the palette, though Navy comes first in the cells.
    const PictureData picture = FromLevel(3, {Red, White, Navy}, {2, 1, 0, 1, 1, 0});
    EXPECT_TRUE(picture.Multicolor);
    EXPECT_EQ(picture.Id(), "h7");
    EXPECT_EQ(picture.cells, (std::vector<bool>{true, false, true, false, false, true}));
    EXPECT_EQ(picture.GetColoredCell(2, 1), Red);
    EXPECT_EQ(picture.AlphaColors(), (std::vector<Color32>{Red, Navy}));

    const PictureData plain = FromLevel(2, {Red, Navy}, {1, 1});
    EXPECT_FALSE(plain.Multicolor);
    EXPECT_EQ(plain.AlphaColors(), std::vector<Color32>{Navy});

    EXPECT_TRUE(PictureData(std::nullopt, picture.texFrom).IsEmpty());
}

TEST(PictureData, WritesItsCluesInBothFormats) {
    const PictureData picture = FromLevel(4, {White, Red}, {1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0});
    // A line without solid cells keeps its place, as a blank line in format 1 and as [] in format
    // 2, where "ver" holds the rows and "hor" the columns.
    EXPECT_EQ(picture.SerializeData(1), "width 4\nheight 3\nrows\n2,1\n\n1\n\ncolumns\n1,1\n1\n\n1\n");
    EXPECT_EQ(picture.SerializeData(2), R"({"ver":[[2,1],[],[1]],"hor":[[1,1],[1],[],[1]]})");
    EXPECT_EQ(picture.SerializeData(3), "");
}

TEST(PictureData, TheIdTellsTheDifficulty) {
    using enum Difficulty;
    // "ex" must be told from "e" although both start alike, and the number after the letters may
    // be missing.
    const std::pair<const char*, Difficulty> cases[] = {{"ex_12", expert}, {"e12", easy},  {"h_1", hard}, {"m", medium},
                                                        {"b_2", basic},    {"x", unknown}, {"", unknown}};
    for (const auto& [id, difficulty] : cases) EXPECT_EQ(PictureData::GetDifficultyFromId(id), difficulty) << id;
}
