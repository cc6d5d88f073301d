/*
 * Tests the parts behind drawing without a screen: which cells a stroke enters, which of them it
 * changes, how strokes are taken back, and how the zoomed view maps to the board. Boards are built
 * from short strings, one letter for each cell.
 */
#include <gtest/gtest.h>

#include "drawn_board.h"
#include "puzzle/model/board_viewport.h"
#include "puzzle/model/stroke_path.h"
#include "puzzle/model/stroke_rule.h"
#include "puzzle/model/undo_history.h"

using Cells = std::vector<QPoint>;

TEST(StrokePath, EntersSkippedCellsAndKeepsToItsFirstLine) {
    StrokePath path({5, 5}, {1, 1});
    // A diagonal step picks no line yet. Once the path has run along row 1, a finger in row 4 is
    // read by its column alone, so (0, 4) leads to (0, 1).
    EXPECT_EQ(path.MoveTo({2, 2}), Cells{});
    EXPECT_EQ(path.MoveTo({1, 1}), (Cells{{1, 1}}));
    EXPECT_EQ(path.MoveTo({3, 1}), (Cells{{2, 1}, {3, 1}}));
    EXPECT_EQ(path.MoveTo({3, 4}), Cells{});
    EXPECT_EQ(path.MoveTo({0, 4}), (Cells{{2, 1}, {1, 1}, {0, 1}}));
}

TEST(StrokePath, StopsAtTheEdgeHoweverFarTheFingerGoes) {
    StrokePath path({3, 3}, {1, 0});
    EXPECT_EQ(path.MoveTo({1, 900}), (Cells{{1, 1}, {1, 2}}));
    // The path already ends at the bottom cell of its column, so going further down adds nothing.
    EXPECT_EQ(path.MoveTo({-900, 901}), Cells{});
    EXPECT_EQ(path.MoveTo({900, -900}), (Cells{{1, 1}, {1, 0}}));
}

TEST(StrokeRule, DecidesFromTheToolAndTheFirstCell) {
    const struct {
        bool isClassic;
        char tool;
        const char* before;
        const char* after;
    } cases[] = {
        {false, 'r', "x?r?", "xrrr"}, {true, 'r', "?xb?", "rxbr"}, {true, 'r', "r?br", "??b?"},
        {true, 'r', "b?bx", "r?rx"},  {true, 'x', "xr?x", "?r??"}, {true, 'x', "r?rx", "x?xx"},
    };
    for (const auto& c : cases) {
        Board board = DrawBoard("rrbb");
        Board expected = board;
        PutMarks(board, c.before);
        PutMarks(expected, c.after);

        // Built from the first cell before the loop changes it. In a classic game red over "r?br"
        // starts on red and erases just the reds, while over "b?bx" it starts on blue and repaints
        // just the blues.
        const StrokeRule rule{c.isClassic, c.tool != 'x', Red, board.GetCell({0, 0})};
        for (int x = 0; x < board.Width(); ++x)
            if (rule.ShouldBeAffected(board.GetCell({x, 0}))) board.SetStateSilent({x, 0}, rule.DragMode(), Red);
        EXPECT_EQ(board.Cells(), expected.Cells()) << c.tool << " over " << c.before;
    }
}

TEST(UndoHistory, TakesBackOneStrokeAtATime) {
    Board board = DrawBoard("rb");
    board.SetHeartlessMode(true);
    UndoHistory history;
    const auto paint = [&](int x, Color32 color) {
        // Has to come before the move, as it records the state to go back to.
        history.Remember(board, {x, 0});
        board.Move({x, 0}, CellState::Marked, color);
        board.CompareRowMap(board.GetRow(0));
    };
    const Board empty = board;
    history.BeginStroke();
    paint(0, Blue);
    const Board afterFirst = board;
    history.BeginStroke();
    paint(0, Red);
    paint(1, Blue);
    // The first cell is painted twice in one stroke. Undo must bring back the blue from before the
    // stroke, not a state from within it.
    paint(0, Red);
    ASSERT_TRUE(board.GetRow(0).IsComplete());

    history.Undo(board);
    EXPECT_EQ(board.Cells(), afterFirst.Cells());
    EXPECT_FALSE(board.GetRow(0).IsComplete());
    history.Undo(board);
    EXPECT_EQ(board.Cells(), empty.Cells());
    EXPECT_TRUE(history.IsEmpty());
}

TEST(BoardViewport, ZoomsRoundItsPivotAndAlwaysCoversTheView) {
    // Places run from 0 to 1 across the board. At zoom 2 the pivot keeps its spot, a pan that is
    // too long stops at the corner, and going back to 1 gives the starting view whatever the
    // pivot.
    const QPointF pivot(0.25, 0.75);
    const BoardViewport zoomed = BoardViewport().Zoomed(2, pivot);
    EXPECT_EQ(zoomed.ToView(pivot), pivot);
    EXPECT_EQ(zoomed.Panned({9, 9}).ToBoard({0, 0}), QPointF(0, 0));
    EXPECT_EQ(zoomed.Panned({-9, -9}).ToBoard({1, 1}), QPointF(1, 1));
    EXPECT_EQ(zoomed.Zoomed(1, {1, 0}), BoardViewport());
}
