#pragma once

#include <vector>

#include "playtest/playtest.h"

// The colour of each cell, row by row, as the clues decide it; empty outside the picture. Throws std::runtime_error
// when the clues do not decide the board.
std::vector<QStringList> SolveClues(const SeenBoard& board);

// Plays the board on the top screen as a person would: it reads the clues, works the picture out, and taps. It throws
// std::runtime_error when there is no board or when the clues do not decide it.
//
//     BoardPlayer(game).Solve();
//     game.Await("Win Screen");
class BoardPlayer {
public:
    struct Mark {
        QPoint cell;
        QString colour; // As the clues give it.
    };

    // Waits for a board that takes input, and presses on through any how-to-play slides that cover it.
    explicit BoardPlayer(Playtest& game);

    SeenBoard Board() const;
    // The marks of the picture that are not on the board yet, colour by colour.
    std::vector<Mark> MissingMarks() const;
    // The unchecked cells that are not part of the picture.
    std::vector<QPoint> EmptyCells() const;

    // Makes the missing marks but the last `leave`.
    void Solve(int leave = 0);
    // Makes the next `count` missing marks.
    void MarkSome(int count);
    // Marks an empty cell and waits until the error has been shown.
    void MakeMistake();

    // Takes up the mark tool, in this colour in a multicolour game.
    void ChooseColour(const QString& colour);
    void ChooseCross();
    // A zoomed board is first panned until the cell is in view.
    void TapCell(QPoint cell);
    void Stroke(QPoint from, QPoint to);

private:
    QString Mode() const;
    QPointF BringIntoView(QPoint cell);

    Playtest& _game;
    // A colour for each cell, row by row; empty for a cell outside the picture.
    std::vector<QStringList> _solution;
};
