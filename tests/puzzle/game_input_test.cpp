/*
 * Plays the puzzle board with simulated fingers and checks what each touch leaves on it. The
 * fixtures choose how touches are read: straight onto the cells, on a board that can be zoomed,
 * zoomed with a line preview, or as a trackpad that moves a cursor. The tests send presses, moves,
 * waits and lifts through the game object, then compare fresh looks at the board, single pixels,
 * sounds and logged events with a look taken earlier. Settings are made before the level opens,
 * and positions are read after any zoom or pan, since both move the cells on the screen.
 */
#include "engine/io/audio.h"
#include "experiments/feature_config.h"
#include "game_fixture.h"
#include "picture/picture_progress_data.h"

using DirectTouch = GameFixture;

class Zoom : public GameFixture {
protected:
    void SetUp() override { Open(20); }

    // The whole board's width over the width of the part that shows it, so a board that just fits
    // gives 1 and one twice as wide as its view gives 2.
    double Scale() const { return Seen().rect.width() / Seen().view.width(); }

    // The button is looked up before the wait, so it has to be on the screen when the hold begins.
    // The length of the hold decides how far the zoom goes.
    void Hold(const QString& button, double seconds) {
        game->Down(1, game->Look().Find(button)->rect.center());
        game->Wait(seconds);
        game->Up(1);
    }

    // Takes the first cell whose centre is visible, because a touch on a cell outside the view
    // would miss the board. At least one of the given cells has to be in view, as the result is
    // dereferenced unchecked.
    QPoint InView(const std::vector<QPoint>& cells) const {
        return *std::ranges::find_if(cells, [&](QPoint cell) { return Seen().view.contains(Seen().Centre(cell)); });
    }

    // Counts in the stored game and not on the screen, so it shows what would survive if the game
    // stopped now.
    static int SavedCrosses() {
        return int(PictureProgressData::FromJson(GameData::Instance().StartedGameData()).value().statesMap.count('x'));
    }
};

// With the cursor setting on, a zoomed board still shows a line as a preview, which is drawn when the finger lifts.
class ZoomedCursor : public Zoom {
protected:
    // The setting is made between the launch and the opening of the level, so that the board opens
    // with the cursor on. The assertion stops a test that would otherwise run without it.
    void SetUp() override {
        Launch();
        FeatureConfig::Instance().SetState(Feature::Cursor, FeatureState::AlwaysEnabled);
        Zoom::SetUp();
        ASSERT_TRUE(GameData::Instance().IsCursorActivated());
    }
};

// The cursor as a trackpad, which is how it works with the zoom switched off.
class Cursor : public GameFixture {
protected:
    void SetUp() override {
        // The config is written before the launch, so it is there when the game starts.
        profile.WriteConfig({{"ab_groups", {{"ab_difficulty", "ab_difficulty_20x20cursor"}}}});
        Launch();
        GameData::Instance().SetIsZoomActive(false);
        Open(15);
        pad = Seen().rect.center();
    }

    // How far the finger goes to take the cursor to a cell.
    QPointF WayTo(QPoint cell) { return (Seen().Centre(cell) - Seen().Centre(std::exchange(at, cell))) / 0.9; }

    // WayTo also records the cell as the cursor's new place, so each use of it has to go with the
    // drag it describes. The cursor covers nine tenths of the finger's way: 90 pixels on the board
    // take a drag of 100. A cell the cursor is already on needs no drag.
    void MoveCursor(QPoint cell) {
        if (cell != at) game->Drag(pad, pad + WayTo(cell), 1);
    }

    // The middle cell of the 15 by 15 board, where the cursor is expected to start. If this is out
    // of step with the game, each later move is off by the same distance.
    QPoint at{7, 7};
    // The point where the drags and taps begin. It stays the same wherever the cursor is, since
    // the place of the touch does not choose the cell.
    QPointF pad;
};

TEST_F(DirectTouch, ATouchedCellIsDrawnInTheNextFrame) {
    Open(10);
    const auto mark = player->MissingMarks().front();
    player->ChooseColour(mark.colour);
    // The finger is neither lifted nor given time, so the colour has to come from the press alone.
    game->Down(1, Seen().Centre(mark.cell));
    EXPECT_EQ(PixelOf(mark.cell), QColor("#" + mark.colour));
}

TEST_F(DirectTouch, AStrokeKeepsToItsLineAndToTheBoard) {
    Launch();
    // Without hearts a wrong mark stays as drawn, so the stroke can run over any cells without
    // being ended by a mistake.
    GameData::Instance().SetIsHeartlessMode(true);
    Open(10, Difficulty::medium);
    const SeenBoard before = Seen();
    ASSERT_EQ(before.Count('?'), 100);

    game->Drag(before.Centre({-1, 4}), before.Centre({5, 4}));
    EXPECT_EQ(Seen().cells, before.cells) << "a stroke that began off the board";

    // From column 4 to column 7 the stroke covers four cells, which is the count on the screen.
    // The next move goes far off to the upper right, yet the stroke stays in row 2 and stops at
    // column 9, so columns 4 to 9 make six marks.
    game->Down(1, before.Centre({4, 2}));
    game->Move(1, before.Centre({7, 2}));
    EXPECT_TRUE(game->Look().Shows("4"));
    game->Move(1, {5000, -5000});
    game->Up(1);
    EXPECT_EQ(Seen().cells[2], "????OOOOOO");
    EXPECT_EQ(Seen().Count('O'), 6);
}

TEST_F(Zoom, ATwentyByTwentyIsSolvedZoomedIn) {
    Hold("zoom_in", 1.5);
    EXPECT_NEAR(Scale(), 1.95, 0.03);
    // One mark is left open, so the level is not yet won and the scale can be checked again after
    // many taps. Drawing must not change the zoom.
    player->Solve(1);
    EXPECT_NEAR(Scale(), 1.95, 0.03);
    player->Solve();
    game->Await("Win Screen");
    EXPECT_EQ(Fired("g_gamescreen_mistake"), 0);
    EXPECT_EQ(Fired("g_zoom_use_plus"), 1);
}

// On a board that can be zoomed, a press may still become a pan or a pinch. Three things settle it
// as a drawing touch here: lifting, a small move inside the cell, and 0.1 seconds of rest. The
// colour is chosen once, so the level's first three missing marks have to share it.
TEST_F(Zoom, ATouchedCellIsDrawnInTheFrameThatDecidesTheTouch) {
    const auto marks = player->MissingMarks();
    const QColor colour("#" + marks[0].colour);
    player->ChooseColour(marks[0].colour);

    game->Tap(Seen().Centre(marks[0].cell));
    EXPECT_EQ(PixelOf(marks[0].cell), colour) << "lifted";

    game->Down(1, Seen().Centre(marks[1].cell) - QPointF(3, 0));
    game->Move(1, Seen().Centre(marks[1].cell) + QPointF(3, 0));
    EXPECT_EQ(PixelOf(marks[1].cell), colour) << "moved";
    game->Up(1);

    game->Down(1, Seen().Centre(marks[2].cell));
    game->Wait(0.1);
    EXPECT_EQ(PixelOf(marks[2].cell), colour) << "held";
}

TEST_F(Zoom, APressMarksItsCellWhileTheFingerIsStillDown) {
    Hold("zoom_in", 1.5);
    player->ChooseCross();
    const int crosses = Seen().Count('x');
    // The times run from a quick tap to a long press, and each must leave one cross. The small
    // move before the lift must neither add a cell nor take the cross away.
    for (const double seconds : {0.0, 0.15, 0.33, 0.45, 0.6}) {
        // Looked up anew each time, because the cell of the last round is now crossed.
        const QPoint cell = InView(player->EmptyCells());
        game->Down(1, Seen().Centre(cell));
        game->Wait(seconds);
        // With no wait the touch is still undecided, so that cell is checked after the lift alone.
        if (seconds > 0.1) {
            EXPECT_EQ(Seen().At(cell), 'x') << "held for " << seconds;
        }
        game->Move(1, Seen().Centre(cell) + QPointF(2, 1));
        game->Up(1);
        EXPECT_EQ(Seen().At(cell), 'x') << seconds;
    }
    EXPECT_EQ(SavedCrosses() - crosses, 5) << "the fifth stroke saves";
}

TEST_F(ZoomedCursor, APressOnOneCellIsATapUntilItIsALongPress) {
    Hold("zoom_in", 1.5);
    player->ChooseCross();
    // Up to 0.33 seconds the press still counts as a tap and draws. At 0.45 it has become a long
    // press, and as the finger stays in its cell, the cell is left open.
    for (const auto& [seconds, state] : {std::pair{0.0, 'x'}, {0.15, 'x'}, {0.33, 'x'}, {0.45, '?'}}) {
        const QPoint cell = InView(player->EmptyCells());
        game->Down(1, Seen().Centre(cell));
        game->Wait(seconds);
        game->Move(1, Seen().Centre(cell) + QPointF(2, 1));
        game->Up(1);
        EXPECT_EQ(Seen().At(cell), state) << seconds;
    }
}

TEST_F(Zoom, AnUndecidedTouchDrawsNothingOnceTheScreenIsLeft) {
    // The cell takes no mark in the solution, so if the touch were drawn after all, it would be
    // logged as a mistake. The wait after leaving is longer than the 0.1 seconds that settle a
    // resting finger.
    game->Down(1, Seen().Centre(player->EmptyCells().front()));
    game->Back();
    game->Wait(0.15);
    game->Up(1);
    EXPECT_EQ(Fired("g_gamescreen_mistake"), 0);
}

TEST_F(Zoom, APinchZoomsRoundTheFingersAndDrawsNothing) {
    const SeenBoard before = Seen();
    const QPointF middle = before.Centre({14, 5});
    game->Down(1, middle - QPointF(40, 0));
    game->Down(2, middle + QPointF(40, 0));
    // The fingers start 80 pixels apart and end 120 apart, which gives the scale of 120 / 80 =
    // 1.5. They part in small steps, as real fingers do, and the cell between them must stay
    // within a few pixels of where it was.
    for (int reach = 42; reach <= 60; reach += 2) {
        game->Move(1, middle - QPointF(reach, 0));
        game->Move(2, middle + QPointF(reach, 0));
    }
    game->Up(1);
    game->Up(2);
    EXPECT_NEAR(Scale(), 1.5, 0.03);
    EXPECT_LT((Seen().Centre({14, 5}) - middle).manhattanLength(), 4);
    EXPECT_EQ(Fired("g_zoom_use_plus"), 1);

    // The drag is far longer than the board can follow, so the board stops where its top left
    // corner meets the place it had before the zoom.
    game->Drag(middle, middle + QPointF(900, 900));
    EXPECT_EQ(Seen().rect.topLeft(), before.rect.topLeft()) << "the board covers its view";
    Hold("zoom_out", 1);
    EXPECT_EQ(Seen().rect, before.rect);
    EXPECT_EQ(Seen().cells, before.cells);
}

TEST_F(Zoom, AHeldFingerDrawsAsItGoesUntilASecondFingerCallsItOff) {
    const auto [from, to] = EmptyRun(4);
    player->ChooseCross();
    player->TapCell(player->EmptyCells().back());
    Hold("zoom_in", 0.3);
    // A quick drag pans the board. It starts at the middle of the view and ends at the cell's
    // mirror point, which brings the cell to the middle: with the middle at 200 and the cell at
    // 120, the drag ends at 280 and shifts the board by 80. The board's edge may stop it earlier.
    game->Drag(Seen().view.center(), 2 * Seen().view.center() - Seen().Centre(from));
    const SeenBoard before = Seen();
    QStringList played;
    // Declared after the list, so it is destroyed before the list that the handler writes to.
    const QObject listener;
    Audio::Instance().Played.Connect(&listener, [&](const QString& clip) { played << clip; });

    game->Down(1, before.Centre(from));
    game->Wait(0.5);
    // The move stops one cell short of the run of four, which leaves the last cell open to show
    // later that the stroke has ended.
    game->Move(1, before.Centre(to - QPoint(1, 0)));
    EXPECT_EQ(Seen().Count('x'), before.Count('x') + 3) << "drawn while the finger is down";
    EXPECT_TRUE(game->Look().Shows("3"));
    EXPECT_EQ(played.count("long_tap"), 1);
    EXPECT_EQ(played.count("set_cross"), 3);
    game->Move(1, before.Centre(from));
    // The finger is back at its start, but the highlight still spans three cells. QRect counts
    // both corner cells as inside.
    EXPECT_EQ(Controller().Grid().Highlight().region, QRect(from, to - QPoint(1, 0))) << "what the stroke went over";

    // The second finger ends the stroke even though it is lifted again at once. What was drawn
    // stays, and the first finger's next move adds nothing.
    game->Down(2, before.view.center());
    game->Up(2);
    game->Move(1, before.Centre(to));
    game->Up(1);
    EXPECT_EQ(Seen().At(to), '?');
    EXPECT_EQ(Seen().Count('x'), before.Count('x') + 3);
}

TEST_F(Zoom, AHeldStrokeGoesNoFurtherThanAMistake) {
    const auto marks = player->MissingMarks();
    const auto empty = player->EmptyCells();
    const auto isMark = [&](QPoint cell) {
        return std::ranges::any_of(marks, [&](const auto& mark) { return mark.cell == cell; });
    };
    // Looks for an open cell that takes no mark, with a marked one to its right and one more cell
    // after that. On a board 20 wide, x is at most 17. A stroke of crosses from there is right on
    // its first cell and wrong on its second.
    const QPoint from = *std::ranges::find_if(
        empty, [&](QPoint cell) { return cell.x() + 2 < Seen().Size().width() && isMark(cell + QPoint(1, 0)); });
    player->ChooseCross();
    Hold("zoom_in", 0.3);
    game->Drag(Seen().view.center(), 2 * Seen().view.center() - Seen().Centre(from));
    const SeenBoard before = Seen();
    const int hearts = FullHearts();

    game->Down(1, before.Centre(from));
    game->Wait(0.5);
    game->Move(1, before.Centre(from + QPoint(2, 0)));
    EXPECT_EQ(Fired("g_gamescreen_mistake"), 1) << "while the finger is down";
    // Going back over the wrong cell and on again must not cost a second heart or carry the stroke
    // to the third cell.
    game->Move(1, before.Centre(from + QPoint(1, 0)));
    game->Move(1, before.Centre(from + QPoint(2, 0)));
    game->Up(1);
    game->Wait(2);
    EXPECT_EQ(Seen().At(from), 'x');
    EXPECT_EQ(Seen().At(from + QPoint(1, 0)), 'O') << "put right";
    EXPECT_EQ(Seen().At(from + QPoint(2, 0)), before.At(from + QPoint(2, 0)));
    EXPECT_EQ(Fired("g_gamescreen_mistake"), 1);
    EXPECT_EQ(FullHearts(), hearts - 1);
}

TEST_F(ZoomedCursor, AHeldFingerStretchesALineThatASecondFingerCallsOff) {
    const auto [from, to] = EmptyRun(3);
    player->ChooseCross();
    player->TapCell(player->EmptyCells().back());
    Hold("zoom_in", 0.3);
    game->Drag(Seen().view.center(), 2 * Seen().view.center() - Seen().Centre(from));
    const SeenBoard before = Seen();
    // Both rounds share this beginning and differ in how they end: the first is called off by a
    // second finger, the second is finished by lifting the first.
    const auto stretch = [&] {
        game->Down(1, before.Centre(from));
        game->Wait(0.15);
        game->Move(1, before.Centre(to));
        EXPECT_EQ(Seen().cells, before.cells) << "only a preview so far";
    };

    stretch();
    game->Down(2, before.view.center());
    game->Up(2);
    game->Up(1);
    EXPECT_EQ(Seen().cells, before.cells);
    // The cell states would not show a leftover preview, so the pixel is checked too.
    EXPECT_EQ(PixelOf(to), Qt::white);

    stretch();
    game->Up(1);
    EXPECT_EQ(Seen().Count('x'), before.Count('x') + 3);
}

TEST_F(Cursor, AFifteenByFifteenIsSolvedWithoutTouchingItsCells) {
    const auto marks = player->MissingMarks();
    for (const auto& mark : marks) {
        player->ChooseColour(mark.colour);
        MoveCursor(mark.cell);
        // The tap lands on the middle of the board each time, while the mark has to appear under
        // the cursor.
        game->Tap(pad);
    }
    game->Await("Win Screen");
    EXPECT_EQ(Fired("g_gamescreen_mistake"), 0);
    // The tap event is logged once for every twenty taps, and each mark takes one tap. The
    // division drops the rest, so 113 marks give 5 events.
    EXPECT_EQ(Fired("g_cursor_tap"), marks.size() / 20);
}

TEST_F(Cursor, ALongPressPaintsALineWhenTheFingerLifts) {
    const auto [from, to] = EmptyRun(4);
    const int crosses = Seen().Count('x');
    player->ChooseCross();
    MoveCursor(from);

    game->Down(1, pad);
    game->Wait(0.5);
    game->Up(1);
    EXPECT_EQ(Seen().Count('x'), crosses) << "a line that never left its cell";

    game->Down(1, pad);
    game->Wait(0.5);
    // While the finger is held, moving the cursor stretches the line instead of just travelling.
    game->Move(1, pad + WayTo(to));
    EXPECT_TRUE(game->Look().Shows("4"));
    game->Up(1);
    EXPECT_EQ(Seen().Count('x'), crosses + 4);

    // Turns the cursor off, so the next tap draws on the cell that is touched. The cross is still
    // the chosen tool.
    game->Press("cursor");
    const QPoint far = player->EmptyCells().back();
    player->TapCell(far);
    EXPECT_EQ(Seen().At(far), 'x') << "the finger draws again";
}
