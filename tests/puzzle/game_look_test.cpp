/*
 * Checks what the player sees and hears beyond the rules: sharp grid lines, a board clear of other
 * items, readable clues and the right sounds. The pixel test works on screenshots at several
 * window sizes, the clue test asks the layout directly without showing the levels, and the sound
 * test records the clips as they are played.
 */
#include <set>

#include "engine/game_window.h"
#include "engine/io/audio.h"
#include "game_fixture.h"
#include "puzzle/view/board_colors.h"
#include "puzzle/view/board_layout.h"

using GameLook = GameFixture;

TEST_F(GameLook, GridLinesLieOnWholePixelsAndNothingOverlapsAtAnySize) {
    Launch({.tablet = true});
    Open(20);
    for (const QSize window : {QSize(768, 1024), {600, 800}, {1024, 768}, {1333, 701}}) {
        SCOPED_TRACE(testing::Message() << window.width() << 'x' << window.height());
        GameWindow::Instance().resize(window);
        // Gives the layout time to follow the new window size before the picture and the positions
        // are taken.
        game->Wait(0.1);
        const QImage shot = game->Screenshot();
        const Sight sight = game->Look();
        const QRect board = sight.board->rect.toRect();
        // Keeps the board from passing the overlap check by shrinking: at 600 by 800 it has to be
        // wider than 270 pixels.
        EXPECT_GT(board.width(), std::min(window.width(), window.height()) * 0.45);
        for (const SeenItem& item : sight.items) EXPECT_FALSE(item.rect.intersects(board)) << item.name.toStdString();

        // Across the empty cells there is paper, line and divider, and no blend of them.
        std::set<QRgb> colours;
        for (int x = board.left(); x <= board.right(); ++x) colours.insert(shot.pixel(x, board.top() + 5));
        EXPECT_EQ(colours,
                  (std::set{BoardColors::Paper.rgb(), BoardColors::GridLine.rgb(), BoardColors::Divider.rgb()}));
    }
}

TEST_F(GameLook, EveryLevelsCluesCanBeReadOnASmallPhone) {
    Launch();
    SkipToLevel(*game, 5);
    for (const Difficulty difficulty : {Difficulty::multicolor, Difficulty::expert}) {
        DifficultyData& levels = GameData::Instance().DifficultyInfo(difficulty);
        for (int level = 0; level < levels.LevelsCount(); ++level) {
            const Board board(*levels.Level(level), levels.Multicolor());
            EXPECT_GE(BoardLayout::Fit(board, {455, 530}, 24).fontSize, 11) << level;
        }
    }
}

TEST_F(GameLook, AMoveIsHeardButItsCorrectionIsNot) {
    Open(10, Difficulty::medium);
    const QPoint empty = player->EmptyCells().back();
    QStringList played;
    const QObject listener;
    Audio::Instance().Played.Connect(&listener, [&](const QString& clip) { played << clip; });

    player->TapCell(empty);
    // Long enough for the mistake to be corrected, so a sound of the correction would be in the
    // list.
    game->Wait(2);
    EXPECT_EQ(played, (QStringList{"set_dot", "mistake"}));

    played.clear();
    // Counted before solving. One mark is left open, so 40 missing marks would give 39 sounds.
    const int marks = int(player->MissingMarks().size());
    player->Solve(1);
    EXPECT_EQ(played.count("set_dot"), marks - 1);
    EXPECT_GT(played.count("digit_solved"), 0);
    EXPECT_GT(played.count("row_solved"), 0);
}
