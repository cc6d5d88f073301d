#pragma once

#include <QString>

#include "puzzle/model/board.h"

// The board string saves a board: one character a cell, each row ended by '/'. It carries the solution as well as the
// player's marks:
//
//              unchecked  marked  crossed
//   empty          .        #        x
//   solid          :      * (O)      -
//
// A marked cell of a multicolour game is a digit instead: the palette key of its colour plus one.

QString WriteBoardString(const Board& board, const PictureData& picture);

// Whether the text has exactly one character for every cell. The oldest saves have no row separators.
bool BoardStringFits(const QString& text, QSize size);

// Sets the cells that the text describes and rebuilds the clues. Unknown characters and cells beyond the board are
// ignored; so are digits when there is no picture to take their colours from.
void ReadBoardString(const QString& text, Board& board, const PictureData* picture);
