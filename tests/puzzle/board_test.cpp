/*
 * Tests the board's rules on small drawn boards: which moves are refused or change nothing, when a
 * clue number counts as satisfied, how many crosses a new board gets, and how a board becomes text
 * and returns. PutMarks goes round Move and its rules, so the line tests call CompareRowMap before
 * they read the result.
 */
#include <gtest/gtest.h>

#include "drawn_board.h"
#include "puzzle/model/board_string.h"

using enum CellState;

// The picture is red, empty, blue. With lives a mark must have the cell's own colour, and a cross
// fits only the empty cell, whatever colour comes with it. A mistake leaves the cell unchecked;
// without lives the same move goes through.
TEST(MoveRule, RefusesWrongMovesOnlyWithLives) {
    const struct {
        int x;
        CellState state;
        Color32 color;
        bool isMistake;
    } moves[] = {
        {0, Marked, Red, false}, {0, Marked, Blue, true},   {0, Crossed, Red, true},
        {1, Marked, Red, true},  {1, Crossed, Blue, false}, {2, Marked, Blue, false},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(&move - moves);
        Board lives = DrawBoard("r.b");
        Board classic = lives;
        classic.SetHeartlessMode(true);

        EXPECT_EQ(lives.Move({move.x, 0}, move.state, move.color),
                  move.isMistake ? MoveOutcome::Mistake : MoveOutcome::Changed);
        EXPECT_EQ(lives.GetCell({move.x, 0}).state, move.isMistake ? Unchecked : move.state);
        EXPECT_EQ(classic.Move({move.x, 0}, move.state, move.color), MoveOutcome::Changed);
    }
}

TEST(MoveRule, RepaintingIsAChangeOnlyInAnotherColour) {
    Board board = DrawBoard("rb");
    board.SetHeartlessMode(true);
    board.Move({0, 0}, Marked, Blue);
    EXPECT_EQ(board.Move({0, 0}, Marked, Blue), MoveOutcome::Unchanged);
    // The solution's colour here is red, so ApplyColor repaints the wrong blue.
    EXPECT_EQ(board.ApplyColor({0, 0}), MoveOutcome::Changed);
    EXPECT_EQ(board.GetCell({0, 0}).paintedColor, Red);
}

// Crossing this red cell would be a mistake with lives on. Unchanged shows that the lock comes
// before that rule.
TEST(MoveRule, ALockedCellIgnoresMovesMistakesAndHints) {
    Board board = DrawBoard("r.");
    board.SetLocked({0, 0}, true);
    for (const CellState state : {Marked, Crossed}) EXPECT_EQ(board.Move({0, 0}, state, Red), MoveOutcome::Unchanged);
    EXPECT_EQ(board.ApplyColor({0, 0}), MoveOutcome::Unchanged);
    EXPECT_EQ(board.GetCell({0, 0}).state, Unchecked);
}

TEST(ClueLine, DescribesItselfByItsNumbers) {
    const Board board = DrawBoard("r/./r/r/r");
    EXPECT_EQ(board.GetCol(0).ToString(), "Column:1 3");
    EXPECT_EQ(board.GetRow(1).ToString(), "Row:");
}

TEST(ClueLine, SatisfiesOnlyNumbersSettledFromAnEnd) {
    const struct {
        const char* solution;
        const char* marks;
        const char* satisfied;
        bool complete;
    } cases[] = {
        {"rr.rr", "rrx?r", "+-", false}, {"rr.r.", "rr???", "+-", false},  {"rrr..", "rrrr?", "-", false},
        {"r.r..", "?r?r?", "++", true},  {"r.r.r", "?xrx?", "---", false}, {"r.r.r", "r???r", "+-+", false},
        {"r.r..", "xxrxx", "+-", false}, {"r.rr.", "??rrx", "-+", false},  {"rrb", "rrb", "++", true},
        {"rrb", "rbb", "--", false},     {"rrb", "rr?", "+-", false},      {"rrb", "rrr", "--", false},
        {"rrb", "?bb", "--", false},     {"...", "x??", "", true},         {"...", "r??", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.solution) + " played as " + c.marks);
        Board board = DrawBoard(c.solution);
        board.SetHeartlessMode(true);
        PutMarks(board, c.marks);
        board.CompareRowMap(board.GetRow(0));

        std::string satisfied;
        for (const auto& number : board.GetRow(0).Indicators()) satisfied += number.marked ? '+' : '-';
        EXPECT_EQ(satisfied, c.satisfied);
        EXPECT_EQ(board.GetRow(0).IsComplete(), c.complete);
    }
}

// CompareRowMap returns the indexes of numbers newly satisfied and remembers them, so a second
// call on the same marks reports nothing. Call order matters here.
TEST(ClueLine, ReportsEachAchievementOnce) {
    Board board = DrawBoard("rr.r");
    const CrossColumn& row = board.GetRow(0);
    PutMarks(board, "rr??");
    EXPECT_EQ(board.CompareRowMap(row).satisfied, std::vector{0});
    EXPECT_TRUE(board.CompareRowMap(row).satisfied.empty());
    PutMarks(board, "rr?r");
    EXPECT_TRUE(board.CompareRowMap(row).completed);
    EXPECT_FALSE(board.CompareRowMap(row).completed);
}

// A share of 0.3 makes 15 of 50, and 13.5 of 45 comes out as 14. The callback replaces chance by
// taking the middle. Filled cells get no cross.
TEST(StartCrosses, CrossAShareOfTheEmptyCells) {
    for (const auto& [empty, crossed] : {std::pair{50, 15}, {45, 14}, {0, 0}}) {
        Board board = DrawBoard("rr" + QString(empty, '.'));
        board.AddStartCrosses(0.3F, [](int count) { return count / 2; });
        EXPECT_EQ(board.GetAmountOf(Crossed), crossed);
        EXPECT_EQ(board.GetCell({1, 0}).state, Unchecked);
    }
}

// On a filled cell ':' is unchecked, '*' marked and '-' crossed; on an empty one these are '.',
// '#' and 'x'. A multicolour board writes a digit for the mark's colour instead, and '/' ends each
// row.
TEST(BoardString, CarriesSolutionAndMarksThereAndBack) {
    const struct {
        const char* drawing;
        const char* marks;
        const char* text;
    } cases[] = {
        {"r./..", "r?/?x", "*./.x/"},
        {"rrr/...", "?rx/?rx", ":*-/.#x/"},
        {".r/bb", "rr/b?", "22/3:/"},
    };
    for (const auto& c : cases) {
        const PictureData picture = DrawPicture(c.drawing);
        Board played = DrawBoard(c.drawing);
        Board restored = played;
        PutMarks(played, c.marks);
        EXPECT_EQ(WriteBoardString(played, picture), c.text);

        ReadBoardString(c.text, restored, &picture);
        EXPECT_EQ(restored.Cells(), played.Cells()) << c.text;
    }
}

// No picture is passed, so the solution comes from the text as well: row 1 is incomplete because
// its ':' is a filled cell without a mark. In the third text the surplus characters and the third
// row are dropped.
TEST(BoardString, ReadsOldFormsAndIgnoresWhatItDoesNotKnow) {
    for (const char* text : {"O.x:", "*.\nx:", "*?**/x:/**"}) {
        Board board({2, 2});
        ReadBoardString(text, board, nullptr);
        EXPECT_EQ(WriteBoardString(board, DrawPicture("r./.r")), "*./x:/") << text;
        EXPECT_TRUE(board.GetRow(0).IsComplete());
        EXPECT_FALSE(board.GetRow(1).IsComplete());
    }
}

// Row ends may be left out altogether, or only the last one, but a row that is too short or too
// long is refused.
TEST(BoardString, FitsOnlyWithOneCharacterForEveryCell) {
    for (const char* text : {"*./.x/", "*./.x", "*..x"}) EXPECT_TRUE(BoardStringFits(text, {2, 2})) << text;
    for (const char* text : {"", "*..", "*./", "*./x/", "*../.x./", "*./.x/../"})
        EXPECT_FALSE(BoardStringFits(text, {2, 2})) << text;
}
