/*
 * Solves a picture puzzle from its clues and plays it through a Playtest with looks, taps, drags
 * and presses. The constructor gets past the covering slides and works out the solution once.
 * Later calls compare that stored solution with a fresh look at the board, so a cell that now
 * shows its mark is no longer listed as missing. Cells are points with x as the column, while the
 * solution is indexed by row first.
 */
#include "support/board_player.h"

#include "rules/line_solver.h"

namespace {

constexpr double ErrorSeconds = 2.1;

} // namespace

// Rows go in before columns, and colours are numbered as they first appear. Index 0 is taken by
// the null string, so a solved cell of value 0 gets an empty colour; clues in red, blue, red
// become 1, 2, 1.
std::vector<QStringList> SolveClues(const SeenBoard& board) {
    QStringList colours{QString()};
    std::vector<std::vector<packer::Run>> clues;
    for (const auto& lines : {board.rows, board.columns}) {
        for (const SeenBoard::Clue& line : lines) {
            auto& runs = clues.emplace_back();
            for (const auto& [length, colour] : line) {
                if (!colours.contains(colour)) colours << colour;
                runs.push_back({int(colours.indexOf(colour)), length});
            }
        }
    }
    const packer::Grid solved = packer::SolveFromClues(clues);
    if (solved.Count(packer::Undecided) > 0) throw std::runtime_error("The clues do not decide the board.");

    std::vector<QStringList> solution(solved.size);
    // Appending in cell order gives the column: with size 5, cell 7 is the third one added to row
    // 1, so its column is 2.
    for (int cell = 0; cell < solved.Area(); ++cell) solution[cell / solved.size] << colours[solved.cells[cell]];
    return solution;
}

BoardPlayer::BoardPlayer(Playtest& game) : _game(game) {
    const auto isReady = [&] {
        const Sight sight = game.Look();
        return sight.input && (sight.Top() == "Cursor Info" || (sight.board && sight.Find("mode")));
    };
    // The wait ends for a slide as well as for a board, so the top screen is checked again. A wait
    // that fails also ends the loop, and Board() below throws if no board is there.
    while (game.WaitUntil(isReady) && game.Look().Top() == "Cursor Info") {
        game.Press("action");
        game.Wait(0.6);
    }
    game.Wait(0.4); // The controls slide into place.
    _solution = SolveClues(Board());
}

SeenBoard BoardPlayer::Board() const {
    const Sight sight = _game.Look();
    if (!sight.board) throw std::runtime_error("No board in " + ToJsonText(sight.ToJson()).toStdString());
    return *sight.board;
}

std::vector<BoardPlayer::Mark> BoardPlayer::MissingMarks() const {
    const SeenBoard board = Board();
    std::vector<Mark> marks;
    for (int y = 0; y < board.Size().height(); ++y)
        for (int x = 0; x < board.Size().width(); ++x)
            if (!_solution[y][x].isEmpty() && board.At({x, y}) != 'O') marks.push_back({{x, y}, _solution[y][x]});
    // Grouping by colour lets MarkSome change the tool once per colour; stability keeps the
    // reading order within a colour.
    std::ranges::stable_sort(marks, {}, &Mark::colour);
    return marks;
}

std::vector<QPoint> BoardPlayer::EmptyCells() const {
    const SeenBoard board = Board();
    std::vector<QPoint> cells;
    for (int y = 0; y < board.Size().height(); ++y)
        for (int x = 0; x < board.Size().width(); ++x)
            if (_solution[y][x].isEmpty() && board.At({x, y}) == '?') cells.emplace_back(x, y);
    return cells;
}

void BoardPlayer::Solve(int leave) {
    // With 10 missing and 3 to leave, 7 are marked. Leaving more than are missing gives a negative
    // count, which marks nothing.
    MarkSome(int(MissingMarks().size()) - leave);
}

void BoardPlayer::MarkSome(int count) {
    // Taken once before the first tap, so that the taps do not shift the indices. A count beyond
    // the list throws from at().
    const std::vector<Mark> marks = MissingMarks();
    for (int i = 0; i < count; ++i) {
        if (i == 0 || marks.at(i).colour != marks[i - 1].colour) ChooseColour(marks.at(i).colour);
        TapCell(marks[i].cell);
    }
}

void BoardPlayer::MakeMistake() {
    // Needs a missing mark and an unchecked empty cell; at() throws without them.
    ChooseColour(MissingMarks().at(0).colour);
    TapCell(EmptyCells().at(0));
    _game.Wait(ErrorSeconds);
}

QString BoardPlayer::Mode() const {
    return _game.Look().FindAll("mode").at(0).text;
}

void BoardPlayer::ChooseColour(const QString& colour) {
    // Tapping a matching toggle is enough; the mode button is used when no toggle has this colour.
    for (const SeenItem& toggle : _game.Look().FindAll("colour"))
        if (toggle.colour == colour) return _game.Tap(toggle.rect.center());
    while (Mode() != "mark") _game.Press("mode");
}

void BoardPlayer::ChooseCross() {
    while (Mode() != "cross") _game.Press("mode");
}

QPointF BoardPlayer::BringIntoView(QPoint cell) {
    const SeenBoard board = Board();
    const QPointF centre = board.Centre(cell);
    if (board.view.marginsRemoved({4, 4, 4, 4}).contains(centre)) return centre;
    // Drags from the middle by the cell's offset reversed: with the middle at 100 and the cell at
    // 160, the drag ends at 40. The board is then read again, because the cell has moved.
    _game.Drag(board.view.center(), 2 * board.view.center() - centre);
    return Board().Centre(cell);
}

void BoardPlayer::TapCell(QPoint cell) {
    _game.Tap(BringIntoView(cell));
}

void BoardPlayer::Stroke(QPoint from, QPoint to) {
    // Nothing is panned here, so both cells must already be in view.
    const SeenBoard board = Board();
    _game.Drag(board.Centre(from), board.Centre(to));
}
