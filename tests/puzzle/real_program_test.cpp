/*
 * Checks the game as a separate process, where no test code can look inside. One test sends it
 * text commands, kills it and opens the saved game here; the other clicks on a virtual desktop and
 * follows the analytics log. Both first play in this process to collect the positions of buttons
 * and cells, and end that game before the process starts.
 */
#include <QDeadlineTimer>
#include <QThread>

#include "game_fixture.h"
#include "support/program.h"
#include "support/virtual_desktop.h"

// These tests run the game as a process of its own. They first rehearse in this process, to learn where to tap.

namespace {

using KilledGame = GameFixture;

// Coordinates are rounded to whole pixels, so (10.6, 20.2) becomes "tap 11 20". The line break
// ends the command.
QByteArray TapCommand(QPointF point) {
    return QString("tap %1 %2\n").arg(qRound(point.x())).arg(qRound(point.y())).toUtf8();
}

// The real program keeps its own time, so its analytics log is what tells how far it has come.
bool AwaitEvent(const Profile& profile, const QString& event, int seconds) {
    const QDeadlineTimer deadline(seconds * 1000);
    while (profile.Events(event).empty() && !deadline.hasExpired()) QThread::msleep(20);
    // Read once more, because the loop may also have ended by the deadline.
    return !profile.Events(event).empty();
}

} // namespace

TEST_F(KilledGame, LosesOnlyTheStrokesSinceTheLastSave) {
    Open(10);
    player->MarkSome(1);
    // Kept before the relaunch, which replaces the board these places are read from.
    const SeenBoard before = Seen();
    const std::vector<QPoint> empty = player->EmptyCells();
    const QPointF mode = game->Look().Find("mode")->rect.center();
    Launch();
    game->Await("Main Menu");
    game->Wait(2);
    const QPointF play = game->Look().Find("play")->rect.center();
    // Ends the game in this process, so the new one alone goes on with the saved level.
    game.reset();

    Program process;
    process.Start("playtest");
    process.write("wait 8\n" + TapCommand(play) + "wait 2\n" + TapCommand(mode));
    for (int stroke = 0; stroke < 7; ++stroke) process.write(TapCommand(before.Centre(empty.at(stroke))));
    // The commands run in order, so an answer to this one shows that the seven strokes are done.
    process.write("wait 1.5\nlook\n");
    while (!process.peek(process.bytesAvailable()).contains("cells")) ASSERT_TRUE(process.waitForReadyRead(60'000));
    // A kill leaves the process no chance to save on its way out. The save came with the fifth
    // stroke, so two of the seven are lost.
    process.kill();
    process.waitForFinished();

    Launch();
    Continue();
    EXPECT_EQ(Seen().Count('O'), 1);
    EXPECT_EQ(Seen().Count('x'), before.Count('x') + 5);
}

TEST(RealProgram, WinsLevelOneWithTheMouse) {
    QPointF nextSlide;
    std::map<QString, QPointF> colours;
    std::vector<BoardPlayer::Mark> marks;
    SeenBoard board;
    {
        const Profile rehearsal;
        Playtest game;
        game.Await("Cursor Info");
        nextSlide = game.Look().Find("action")->rect.center();
        const BoardPlayer player(game);
        game.Wait(1);
        for (const SeenItem& toggle : game.Look().FindAll("colour")) colours[toggle.colour] = toggle.rect.center();
        marks = player.MissingMarks();
        board = player.Board();
    }

    // The rehearsal and its profile are gone by now, and just the copied positions and marks
    // remain. The program starts on a fresh profile.
    const Profile profile;
    const VirtualDesktop desktop;
    Program game;
    game.setProcessEnvironment(desktop.environment);
    game.Start("pelmora");
    ASSERT_TRUE(AwaitEvent(profile, "g_multicolor_popup_open", 60)) << game.readAllStandardError().toStdString();
    // A click may come before the slide can take it, so it is repeated until the log shows the
    // popup closed, with a second between tries.
    for (int tries = 0; tries < 30 && !AwaitEvent(profile, "g_multicolor_popup_closed", 1); ++tries)
        desktop.Click(nextSlide);
    // The board takes input once the palette answers.
    for (int tries = 0; tries < 30 && !AwaitEvent(profile, "g_color_switch", 1); ++tries)
        for (const auto& [colour, toggle] : colours) desktop.Click(toggle);

    for (const auto& mark : marks) {
        desktop.Click(colours.at(mark.colour));
        desktop.Click(board.Centre(mark.cell));
    }
    EXPECT_TRUE(AwaitEvent(profile, "g_game_finish", 60));
    EXPECT_TRUE(profile.Events("g_gamescreen_mistake").empty());
    // Asks the program to quit instead of killing it, so that its exit code tells whether it
    // closed properly.
    game.terminate();
    EXPECT_EQ(game.Finish(), 0);
}
