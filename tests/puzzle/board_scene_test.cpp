#include "puzzle/view/board_scene.h"

#include <gtest/gtest.h>

#include "drawn_board.h"

namespace {

TEST(BoardScene, CellsLieOnTheirPixelsAndABoardNotYetGivenHasNoArea) {
    BoardScene scene{.board = DrawBoard("rr./.r./..r"), .layout = {.cell = 10}};
    EXPECT_EQ(scene.RectOf(QPoint(1, 2)), QRect(10, 20, 10, 10));
    EXPECT_EQ(scene.RectOf(QRect(0, 0, 3, 3)), QRect(0, 0, 30, 30));

    // A grid is laid out before its board arrives; no corner may come from a division by its size.
    scene.board = Board();
    EXPECT_EQ(scene.RectOf(QRect({}, scene.board.Size())), QRect(0, 0, 0, 0));
}

} // namespace
