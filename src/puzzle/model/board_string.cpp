/*
 * Turns a board into text and back through a legend of six characters. BoardStringFits and
 * ReadBoardString both split the text with Rows, so they agree on where each row lies. Reading
 * sets cells directly, past the move rule, and rebuilds the clues once at the end.
 */
#include "puzzle/model/board_string.h"

#include <algorithm>

#include <QStringList>

#include "picture/picture_data.h"

namespace {

// Indexed by the cell's state, plus three for a solid cell.
constexpr QLatin1String Legend(".#x:*-");
constexpr int States = 3;

QStringList Rows(QString text, QSize size) {
    QStringList rows = text.replace('\n', '/').split('/');
    // Text without separators is cut by the board's width: "..x#" at width 2 becomes ".." and
    // "x#".
    if (rows.size() == 1 && size.width() > 0) {
        rows.clear();
        for (qsizetype at = 0; at < text.size(); at += size.width()) rows << text.mid(at, size.width());
    }
    while (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
    return rows;
}

void ReadCell(QChar character, QPoint at, Board& board, const PictureData* picture) {
    if (const qsizetype index = Legend.indexOf(character == 'O' ? '*' : character); index >= 0) {
        // For example '*' has index 4: that is at least 3, so the cell is solid, and 4 % 3 = 1
        // gives it the same state as '#'.
        board.SetSolid(at, index >= States);
        // The legend names no colour, so a mark takes the one the solution has for the cell.
        board.SetStateSilent(at, CellState(index % States), board.GetCell(at).cellColor);
    } else if (picture && character >= '1' && character <= '9') {
        // A digit has taken the place of the character that tells solid from empty, so the picture
        // must supply that.
        board.SetSolid(at, picture->GetCell(at.x(), at.y()));
        if (board.IsMulticolor())
            board.SetStateSilent(at, CellState::Marked, picture->textureData.GetColor(character.digitValue() - 1));
        else
            board.SetStateSilent(at, CellState::Unchecked);
    }
}

} // namespace

QString WriteBoardString(const Board& board, const PictureData& picture) {
    QString text;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            const CrossCell& cell = board.GetCell({x, y});
            if (board.IsMulticolor() && cell.IsMarked())
                text += QString::number(picture.textureData.GetColorIndex(cell.paintedColor) + 1).front();
            else
                text += Legend[int(cell.state) + (cell.isSolid ? States : 0)];
        }
        text += '/';
    }
    return text;
}

bool BoardStringFits(const QString& text, QSize size) {
    const QStringList rows = Rows(text, size);
    return !size.isEmpty() && rows.size() == size.height() &&
           std::ranges::all_of(rows, [&](const QString& row) { return row.size() == size.width(); });
}

void ReadBoardString(const QString& text, Board& board, const PictureData* picture) {
    const QStringList rows = Rows(text, board.Size());
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            if (board.HasCell({x, y})) ReadCell(rows[y][x], {x, y}, board, picture);
    board.RefreshColumns();
}
