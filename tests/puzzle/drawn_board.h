#pragma once

#include <QStringList>

#include "picture/picture_data.h"
#include "puzzle/model/board.h"

// Boards for tests, drawn as text with '/' between the rows.

inline constexpr Color32 Red{230, 40, 40, 255};
inline constexpr Color32 Blue{40, 40, 230, 255};

// 'b' is blue, '.' white and any other letter red.
inline Color32 ColorOfLetter(QChar letter) {
    return letter == '.' ? Color32::White : letter == 'b' ? Blue : Red;
}

inline PictureData DrawPicture(const QString& drawing) {
    const QStringList rows = drawing.split('/');
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, ColorOfLetter(rows[y][x]).ToQColor());
    return {image, "e_drawn"};
}

// Multicolour when the drawing has blue in it.
inline Board DrawBoard(const QString& drawing) {
    return {DrawPicture(drawing), drawing.contains('b')};
}

// Sets the player's marks: '?' unchecked, 'x' crossed, any other letter marked in its colour.
inline void PutMarks(Board& board, QString marks) {
    marks.remove('/');
    for (int i = 0; i < marks.size(); ++i) {
        const CellState state = marks[i] == '?'   ? CellState::Unchecked
                                : marks[i] == 'x' ? CellState::Crossed
                                                  : CellState::Marked;
        board.SetStateSilent(board.CoordOf(i), state, ColorOfLetter(marks[i]));
    }
}
