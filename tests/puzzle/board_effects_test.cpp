/*
 * Checks the colours that BoardEffects gives to single cells while the tests advance its time by
 * hand. One test follows the wave over a solved row, the other the reveal of the picture.
 */
#include "puzzle/view/board_effects.h"

#include <gtest/gtest.h>

#include "drawn_board.h"

using namespace BoardColors;

TEST(BoardEffects, AWaveRunsOutFromTheTouchedCellAndEbbsAllAtOnce) {
    Board board = DrawBoard("rrrrrrrrrr");
    PutMarks(board, "rrrrrrrrrr");
    board.CompareRowMap(board.GetRow(0));
    BoardEffects effects;
    const auto fill = [&](int x) { return effects.LookOf(board, {x, 0}).fill; };
    effects.StartWave(board.GetRow(0), 0);

    effects.Advance(0.2);
    EXPECT_EQ(fill(0), WaveMarked);
    EXPECT_EQ(fill(9), Ink);
    effects.Advance(0.2);
    EXPECT_EQ(fill(0), fill(9));
    EXPECT_NE(fill(0), Ink);
    // 0.47 seconds have passed in all, and the cells are back to plain ink.
    effects.Advance(0.07);
    EXPECT_FALSE(effects.IsRunning());
    EXPECT_EQ(fill(0), Ink);
    EXPECT_EQ(effects.DigitColor(board.GetRow(0), 0), ClueSolved);
}

TEST(BoardEffects, TheRevealSpreadsFromTheLastCellAndLeavesOnlyThePicture) {
    const PictureData picture = DrawPicture("r........b");
    Board board(picture, false);
    // The last cell is marked red where the picture is blue, and the second is crossed. The end
    // must show neither the mark nor the cross.
    PutMarks(board, "rx???????r");
    BoardEffects effects;
    effects.StartReveal(picture.texFrom, {0, 0});

    effects.Advance(0.89);
    EXPECT_EQ(effects.LookOf(board, {0, 0}).fill, Red.ToQColor());
    EXPECT_EQ(effects.LookOf(board, {9, 0}).fill, Ink);
    while (effects.IsRunning()) effects.Advance(0.05);
    for (int x = 0; x < board.Width(); ++x) {
        const CellLook look = effects.LookOf(board, {x, 0});
        EXPECT_EQ(look.fill, picture.texFrom.pixelColor(x, 0));
        EXPECT_EQ(look.frame, look.fill);
        EXPECT_EQ(look.cross.alpha(), 0);
    }
}
